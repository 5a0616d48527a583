#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

/// The log, on standard error. Any thread may write to it. Keys, tokens and passwords never go here.
namespace velkaro::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);
/// Lines below this level are dropped; `Info` at first.
void setLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends every line, whatever its level, to `sink` instead; an empty sink restores standard error.
void redirect(Sink sink);

template <class... Args> void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace velkaro::log
