#pragma once

namespace velkaro {

/// How the current match stands. Savegames hold these texts.
struct ZNGEGameResult {
    static constexpr const char* UNFINISHED = "UNFINISHED";
    static constexpr const char* WIN = "WIN";
    static constexpr const char* LOSE = "LOSE";
};

} // namespace velkaro
