/*
 * Collects reset functions in the order they are registered and runs them backwards at teardown.
 */
#include "platform/core/ApplicationState.h"

#include <utility>
#include <vector>

namespace velkaro {

namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> instance;
    return instance;
}

} // namespace

void detail::resetAtTeardown(void (*reset)()) {
    resets().push_back(reset);
}

bool resetApplicationState() {
    // The list is emptied first, so a state made during a reset joins a new list without upsetting
    // this walk.
    const auto due = std::exchange(resets(), {});
    for (auto reset = due.rbegin(); reset != due.rend(); ++reset)
        (*reset)();
    return !due.empty();
}

} // namespace velkaro
