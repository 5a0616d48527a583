/*
 * Answers from the device's UTC clock and runs each success handler before returning; the error
 * handlers go unused.
 */
#include "library/utils/time/DeviceDateService.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <stdexcept>

namespace velkaro {

void DeviceDateService::initialize(Callback<> successHandler, Callback<>) {
    if (_isInitialized)
        throw std::logic_error("Class is already initialized!");
    _isInitialized = true;
    successHandler();
}

void DeviceDateService::update(Callback<> successHandler, Callback<>) {
    _updateTime = runtime().utcNow();
    log::debug("DeviceDateService.update(): {}", updateTimeToString());
    successHandler();
}

// Clears only the flag, so the last time read stays available until the next `update`.
void DeviceDateService::reset(Callback<> successHandler, Callback<>) {
    _isInitialized = false;
    successHandler();
}

} // namespace velkaro
