#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>

namespace velkaro {

struct HttpResponse;

struct ExpansionFile {
    static constexpr const char* MAIN = "main";

    std::string kind;
    int versionCode = 0;
    std::uint32_t size = 0;
};

/// Stands in for the store that delivers an expansion file: it fetches the file from the folder that the setting
/// "VELKARO_EXPANSION_HOST" names. It sends `Event::COMPLETE` once the file is in `FOLDER`.
class ExpansionFileService final : public EventDispatcher {
public:
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* FOLDER = "app-storage:/obb/";

    static constexpr const char* CONNECTED = "connected";
    /// Its data is the ratio.
    static constexpr const char* PROGRESS = "progress";
    /// Its data is one of the states below.
    static constexpr const char* STATE_CHANGED = "stateChanged";
    static constexpr const char* STATE_DOWNLOADING = "downloading";
    static constexpr const char* STATE_FAILED = "failed";

    /// Only on Android.
    static bool isSupported();

    explicit ExpansionFileService(ExpansionFile file) : _file(std::move(file)) {}

    std::string fileName() const;
    /// Whether the file is there, at its full size.
    bool isDelivered() const;
    void download();

private:
    void store(const HttpResponse& response);

    ExpansionFile _file;
};

} // namespace velkaro
