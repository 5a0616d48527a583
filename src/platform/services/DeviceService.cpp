#include "platform/services/DeviceService.h"

#include "platform/runtime/Runtime.h"

namespace velkaro {

// Posts the event to the runtime rather than dispatching it inside the call that caused it.
void DeviceService::notifyLater(std::string type, Value data) {
    runtime().post(
        guard([this, type = std::move(type), data = std::move(data)] { dispatchEventWith(type, false, data); }));
}

} // namespace velkaro
