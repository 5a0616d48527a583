#pragma once

#include <optional>

namespace velkaro {

namespace detail {
void resetAtTeardown(void (*reset)());
}

/// The one `T` of this run of the application: made at first use and destroyed at teardown, so that one process can run
/// the game many times. Static classes and singletons keep their state in a struct of their own, reached through this.
template <class T> T& applicationState() {
    static std::optional<T> state;
    if (!state) {
        state.emplace();
        detail::resetAtTeardown([] { state.reset(); });
    }
    return *state;
}

/// Destroys every state, the newest first. False when there was none.
bool resetApplicationState();

} // namespace velkaro
