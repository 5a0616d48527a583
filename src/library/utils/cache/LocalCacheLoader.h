#pragma once

#include "library/utils/cache/AssetStorage.h"
#include "library/utils/cache/EnqueuedElement.h"
#include "library/utils/cache/LCLProgress.h"
#include "library/utils/cache/LoaderError.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"

#include <functional>
#include <map>

namespace velkaro {

class LoadOperation;

/// A file to fetch, and the folder of the storage directory that receives it.
struct LCLURL {
    LCLURL(std::string source, std::string subPath = {})
        : sourceURL(std::move(source)), targetSubPath(std::move(subPath)) {}

    std::string sourceURL;
    std::string targetSubPath;
};

/// The versioned download cache of JSON documents, single files and zip archives. A stored copy is reused unless its
/// hash differs, its version is older or one of its files is gone; a stored document is also fetched again when the
/// hash asked for is not the MD5 of its compact text, as it is when the document was changed on the device.
///
/// An empty version, cache id, hash or list of them is one that is not given; the URL stands in for a missing id. Bad
/// arguments throw. A load completes once, after the call has returned, with each URL among either the results or the
/// errors; starting another load ends it without an answer. Each failure sends a `StatsLoaderErrorEvent`.
class LocalCacheLoader : public EventDispatcher {
public:
    static constexpr const char* FILE_TYPE_COMPRESSED = "zip";
    /// All three are read as JSON.
    static constexpr const char* LOAD_FILE_TYPE_JSON = "json";
    static constexpr const char* LOAD_FILE_TYPE_XML = "xml";
    static constexpr const char* LOAD_FILE_TYPE_KEY = "key";
    static constexpr const char* COMPARE_ERROR_ACTION_PREFER_REMOTE = "compareErrorActionPreferRemote";
    static constexpr const char* COMPARE_ERROR_ACTION_PREFER_LOCAL = "compareErrorActionPreferLocal";
    static constexpr const char* COMPARE_ERROR_ACTION_THROW_ERROR = "compareErrorActionThrowError";
    static constexpr const char* DEFAULT_STORAGE_DIRECTORY = "app-storage:/loader_assets/";
    static constexpr const char* TIMEOUT_ERROR = "TIMEOUT";
    static constexpr double DEFAULT_TIMEOUT = 20000;

    using Texts = std::vector<std::string>;
    /// By URL. A single file's list holds that one file.
    using Documents = std::map<std::string, JsonBox>;
    using Files = std::map<std::string, FileList>;
    using Errors = std::map<std::string, ErrorText>;

    using ProgressHandler = Callback<const LCLProgress&>;
    /// After a failure the document is null and the list empty.
    using ConfigHandler = Callback<const Json&, const std::optional<ErrorText>&>;
    using FilesHandler = Callback<const FileList&, const std::optional<ErrorText>&>;
    using ConfigBundleHandler = Callback<const Documents&, const Errors&>;
    using FilesBundleHandler = Callback<const Files&, const Errors&>;

    /// Shared by all instances; making one sets it back to the default.
    static std::string assetsStorageDirectory();
    /// Creates the directory. Throws for a URL that cannot be resolved.
    static void setAssetsStorageDirectory(const std::string& url);
    /// The milliseconds of silence after which a load is given up.
    static double timeout();
    static void setTimeout(double milliseconds);

    void loadConfigFile(const std::string& url, const std::string& fileType, const std::string& incomingVersion,
                        const std::string& cacheID, const std::string& hash, ConfigHandler completeHandler,
                        ProgressHandler progressHandler = {});
    void loadConfigFileBundle(const Texts& urls, const std::string& fileType, const Texts& incomingVersions,
                              const Texts& cacheIDs, const Texts& hashes, ConfigBundleHandler completeHandler,
                              ProgressHandler progressHandler = {});
    /// A ".zip" is unpacked.
    void loadAssetsFile(const std::string& url, const std::string& incomingVersion, const std::string& cacheID,
                        const std::string& hash, FilesHandler completeHandler, ProgressHandler progressHandler = {});
    void loadAssetsFileBundle(const std::vector<LCLURL>& urls, const Texts& incomingVersions, const Texts& cacheIDs,
                              const Texts& hashes, FilesBundleHandler completeHandler,
                              ProgressHandler progressHandler = {}, bool uncompressInnerZips = false);
    void loadAssetsCompressedFile(const std::string& url, const std::string& incomingVersion,
                                  const std::string& cacheID, const std::string& hash, FilesHandler completeHandler,
                                  ProgressHandler progressHandler = {});
    void loadAssetsCompressedFileBundle(const Texts& urls, const Texts& incomingVersions, const Texts& cacheIDs,
                                        const Texts& hashes, FilesBundleHandler completeHandler,
                                        ProgressHandler progressHandler = {});

    /// The files of the latest load, reused ones too, and the downloads among them that have arrived.
    int loadCount() const;
    int downloadedCount() const;
    /// The latest failure of any load.
    const std::optional<LoaderError>& loadedError() const { return _loadedError; }

    /// The URL of a file in the storage directory, if it exists.
    std::optional<std::string> getAsset(const std::string& relativePath) const;
    /// Leaves the missing ones out.
    FileList getAssetsBundle(const Texts& relativePaths) const;

    /// Above 0 when the stored copy is older. Where the two cannot be compared, as "1.2" and "1.2.0" cannot,
    /// `compareErrorAction` decides.
    int compareVersions(const std::optional<std::string>& storedVersion, const std::string& incomingVersion) const;
    static bool compareHashes(std::string_view hash1, std::string_view hash2) { return hash1 == hash2; }
    static bool compareHashContent(std::string_view hash, std::string_view content);

    /// Forgets every entry, and leaves the files.
    void clearCache();
    /// Forgets the documents alone, so that files and archives are still reused.
    void clearConfigFiles();
    /// Deletes the files in the background, and leaves the entries.
    void removeStorageDirectory(Callback<> successHandler = {}, Callback<> errorHandler = {});

    /// Fetches every file, whatever is stored.
    bool forceRemote = false;
    /// Records what was fetched, for reuse.
    bool saveToCache = true;
    std::string compareErrorAction = COMPARE_ERROR_ACTION_PREFER_REMOTE;
    /// Replaces the comparison of versions, and fails by throwing.
    std::function<int(const std::optional<std::string>& stored, const std::string& incoming)> compareFunction;

protected:
    void construct() override;
    void onDispose() override;

private:
    friend class LoadOperation;

    void load(const std::vector<EnqueuedElement>& elements, ConfigBundleHandler onComplete, ProgressHandler onProgress);
    void enqueueOnlyIfNeeded(const EnqueuedElement& element);
    bool isCurrent(const Json& entry, const EnqueuedElement& element) const;
    void reportError(const LoaderError& error);

    /// The latest load, which is disposed once it has ended.
    Ref<LoadOperation> _operation;
    std::optional<LoaderError> _loadedError;
    int _lastHttpStatus = 0;
};

} // namespace velkaro
