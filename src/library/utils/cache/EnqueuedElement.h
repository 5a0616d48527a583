#pragma once

#include <string>

namespace velkaro {

/// One file that a caller asks the download cache for. An empty text is a field that was not given.
struct EnqueuedElement {
    enum class Kind { Config, Asset, CompressedAssets };

    const std::string& id() const { return cacheID.empty() ? url : cacheID; }

    Kind kind = Kind::Config;
    /// Of a configuration file.
    std::string fileType;
    std::string version;
    std::string cacheID;
    std::string hash;
    std::string url;
    std::string targetSubPath;
};

} // namespace velkaro
