#pragma once

#include "platform/core/Json.h"
#include "platform/services/ExtensionContext.h"

#include <filesystem>

namespace velkaro {

/// Where the calls to an analytics service end on a desktop: a file in the data folder, one JSON line for each. Nothing
/// leaves the machine, and no key or receipt is written.
class AnalyticsJournal {
public:
    static constexpr const char* GAME = "game";
    static constexpr const char* WEB = "web";
    static constexpr const char* ATTRIBUTION = "attribution";
    /// A journal that has reached this size replaces its one predecessor, and begins anew.
    static constexpr std::uintmax_t MAX_BYTES = 256 * std::uintmax_t{1024};

    explicit AnalyticsJournal(std::string_view name);

    const std::filesystem::path& path() const { return _path; }
    void write(std::string_view call, const Json& arguments) const;

private:
    std::filesystem::path _path;
};

/// The native side of the game analytics extension.
class JournaledGameAnalytics final : public ExtensionContext {
public:
    static constexpr const char* CONTEXT_ID = "com.tavikgames.gameanalytics";

    Value call(std::string_view function, const Arguments& arguments) override;

private:
    AnalyticsJournal _journal{AnalyticsJournal::GAME};
};

} // namespace velkaro
