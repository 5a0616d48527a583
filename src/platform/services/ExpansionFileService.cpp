/*
 * Downloads one expansion file over HTTP, checks its size and writes it to storage, telling
 * listeners of each stage by events. `fileName` gives both the last part of the address and the
 * name in `FOLDER`, so `isDelivered` finds what `store` wrote.
 */
#include "platform/services/ExpansionFileService.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

bool ExpansionFileService::isSupported() {
    return text::contains(runtime().device().manufacturer, "Android");
}

std::string ExpansionFileService::fileName() const {
    // Kind "main", version 7 and application "com.example.game" give
    // "main.7.com.example.game.obb".
    return fmt::format("{}.{}.{}.obb", _file.kind, _file.versionCode, runtime().device().applicationId);
}

bool ExpansionFileService::isDelivered() const {
    const auto path = runtime().files().resolve(FOLDER + fileName());
    std::error_code missing;
    // On an error `file_size` returns the largest `uintmax_t`, which no 32-bit size equals, so a
    // missing file counts as not delivered.
    return path && std::filesystem::file_size(*path, missing) == _file.size;
}

void ExpansionFileService::download() {
    const std::string host = runtime().settings().find("VELKARO_EXPANSION_HOST").value_or("");
    const auto onOpen = [this] {
        dispatchEventWith(CONNECTED);
        dispatchEventWith(STATE_CHANGED, false, STATE_DOWNLOADING);
    };
    const auto onProgress = [this](double loaded) { dispatchEventWith(PROGRESS, false, loaded / _file.size); };
    runtime().http().send(this, {.url = host + "/" + fileName()},
                          {onOpen, onProgress, [this](const HttpResponse& response) { store(response); }});
}

void ExpansionFileService::store(const HttpResponse& response) {
    // A body of any other length is not written, and a failed write ends in `STATE_FAILED` as
    // well.
    const bool isWhole = response.succeeded() && response.body.size() == _file.size;
    if (isWhole && runtime().files().write(FOLDER + fileName(), response.body))
        dispatchEventWith(Event::COMPLETE);
    else
        dispatchEventWith(STATE_CHANGED, false, STATE_FAILED);
}

} // namespace velkaro
