#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>

namespace velkaro {

class ExpansionFileReaderExtension;
class ExpansionFileService;

/// Shows the main expansion file, which a store delivers beside the application, as the folder `EXPANSION_STORAGE`.
/// Until `init` has opened the file, that folder holds nothing.
class APKExpansionFilesManager final : public Object {
public:
    static constexpr const char* EXPANSION_STORAGE = "app-storage:/EXPANSION/";

    APKExpansionFilesManager(int versionCode, std::uint32_t size) : _versionCode(versionCode), _size(size) {}

    /// Has the file downloaded if need be, and opens it. It fails on a device without expansion files.
    void init(Callback<> onComplete, ErrorCallback onError, Callback<double> onProgress = {});

    /// A path without a "." is taken for a folder.
    bool existsFile(const std::string& path) const;
    std::optional<std::string> getFile(const std::string& path) const;
    /// The names count from the root of the expansion file.
    std::optional<std::vector<std::string>> getFiles(const std::string& path) const;

private:
    void onDispose() override;
    void startService(Callback<double> onProgress);
    void open();
    void fail(const std::string& message);

    int _versionCode;
    std::uint32_t _size;
    Callback<> _onComplete;
    ErrorCallback _onError;
    Ref<ExpansionFileService> _service;
    Ref<ExpansionFileReaderExtension> _expansionFileReader;
};

APKExpansionFilesManager& expansionFilesManager();

} // namespace velkaro
