#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace velkaro {

/// Fetches assets from a mirror of the alternative root into a cache, which has one folder for each assets version.
/// Each request is answered once: with a cache URL, or with the empty text when the download keeps failing.
class AlternativeAssetManager final : public Object {
public:
    AlternativeAssetManager(const std::string& url, const std::string& version);

    void getAlternativeAsset(const std::string& url, Callback<std::string> onComplete);
    /// Copies the mirror's version of every file in a local folder.
    void getAlternativeAssetDir(const std::string& directory, Callback<std::string> onComplete);
    std::string getCacheUrl(const std::string& url) const;

    bool verbose;

private:
    std::string relativePath(const std::string& url) const;
    std::string remoteUrl(const std::string& url) const;
    void downloadAll(std::vector<std::string> urls, Callback<bool> onDone);
    void download(const std::string& url, int attempt, Callback<bool> onDone);

    std::string _remoteBase;
    std::string _cacheFolder;
};

} // namespace velkaro
