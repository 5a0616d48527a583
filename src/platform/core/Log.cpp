#include "platform/core/Log.h"

#include <array>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace velkaro::log {

namespace {

struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    std::mutex mutex;
    Sink sink;
    spdlog::logger logger{"velkaro", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

State& state() {
    static State instance;
    return instance;
}

spdlog::level::level_enum toLibrary(Level level) {
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels.at(static_cast<std::size_t>(level));
}

} // namespace

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(state().mutex);
    if (state().sink)
        state().sink(level, line);
    else
        state().logger.log(toLibrary(level), spdlog::string_view_t(line.data(), line.size()));
}

void setLevel(Level level) {
    state().logger.set_level(toLibrary(level));
}

void redirect(Sink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

} // namespace velkaro::log
