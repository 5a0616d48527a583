/*
 * Decides for each requested file whether the stored copy will do or it must be fetched. The
 * public load methods turn their arguments into elements and adapt the caller's handler, then meet
 * in load(), which sorts the elements through enqueueOnlyIfNeeded() and starts one LoadOperation.
 * Single-file loads are bundles of one. A loader runs one operation at a time, and a new load ends
 * the earlier one. The index, the storage directory and the timeout are shared by all loaders.
 */
#include "library/utils/cache/LocalCacheLoader.h"

#include "library/utils/StringUtils.h"
#include "library/utils/cache/CacheIndex.h"
#include "library/utils/cache/LoadOperation.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Crypto.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Kind = EnqueuedElement::Kind;
using Cache = LocalCacheLoader;

// Held in the application state, so the static setters act on every loader, including one that is
// loading.
struct SharedSettings {
    std::string storageDirectory = Cache::DEFAULT_STORAGE_DIRECTORY;
    double timeout = Cache::DEFAULT_TIMEOUT;
};

// The extension is lowercased first, so the case used in the URL does not matter.
bool isArchive(std::string_view url) {
    return text::lowerCased(StringUtils::stringExtension(url)) == Cache::FILE_TYPE_COMPRESSED;
}

void requireUrl(const std::string& url) {
    if (url.empty())
        throw std::invalid_argument("Invalid URL.");
}

// Throws before load() is reached, so wrong arguments leave a running operation untouched.
std::vector<EnqueuedElement> elementsOf(Kind kind, const Cache::Texts& urls, const Cache::Texts& versions,
                                        const Cache::Texts& cacheIDs, const Cache::Texts& hashes) {
    if (urls.empty())
        throw std::invalid_argument("urls parameter cannot be null or empty.");
    std::vector<EnqueuedElement> elements;
    for (const std::string& url : urls)
        elements.push_back({.kind = kind, .url = url});

    // An empty list means that the field was not given for any file. Otherwise the values are
    // matched by index: three URLs with two hashes throw, while an empty text in a full list
    // leaves just that file without the field.
    const auto fill = [&](std::string EnqueuedElement::*field, const Cache::Texts& values, std::string_view name) {
        if (!values.empty() && values.size() != urls.size())
            throw std::invalid_argument(fmt::format("if specified, {} length must match urls length.", name));
        for (std::size_t index = 0; index < values.size(); ++index)
            elements[index].*field = values[index];
    };
    fill(&EnqueuedElement::version, versions, "incomingVersions");
    fill(&EnqueuedElement::cacheID, cacheIDs, "cacheIDs");
    fill(&EnqueuedElement::hash, hashes, "hashes");
    return elements;
}

/// Answers a load of one file from its bundle's outcome.
template <class Result, class Handler> auto asSingle(Handler handler) {
    // Relies on the bundle having one URL: without an error there is exactly one result, so
    // begin() is valid. On an error the handler gets an empty result beside the error text.
    return [handler](const auto& results, const Cache::Errors& errors) {
        if (errors.empty())
            handler(results.begin()->second, std::nullopt);
        else
            handler(Result(), errors.begin()->second);
    };
}

// The operation hands out JSON for every kind; for files it is a list of URLs, which is turned
// back into texts here.
Cache::ConfigBundleHandler asFileLists(Cache::FilesBundleHandler handler) {
    return [handler](const Cache::Documents& results, const Cache::Errors& errors) {
        Cache::Files files;
        for (const auto& [url, list] : results)
            files[url] = json::texts(*list);
        handler(files, errors);
    };
}

/// The files that an entry of the index names, if all of them are still there.
std::optional<FileList> storedFiles(const Json& content, const EnqueuedElement& element) {
    // A single file's content is one name, an archive's is a list. Wrapping the name lets both
    // take the same path.
    const Json list = element.kind == Kind::Asset ? Json::array({content}) : content;
    const Cache::Texts names = json::texts(list);
    // Content that is no list, or that holds something other than texts, counts as not stored, and
    // the file is fetched again.
    if (!list.is_array() || names.size() != list.size())
        return std::nullopt;
    // The names are looked up under the sub-path asked for now, so a file stored under another one
    // is not found and is fetched into the new place.
    return AssetStorage(Cache::assetsStorageDirectory(), element.targetSubPath).findAll(names);
}

// Negative when the stored version is newer, positive when the incoming one is. Parts are compared
// as numbers: for "1.9.0" against "1.10.0" the first parts are equal, then 9 is below 10 and the
// result is 1. As text, "9" would come after "10".
int defaultCompareFunction(const std::optional<std::string>& stored, const std::string& incoming) {
    // value() throws when the entry was stored without a version; compareVersions() catches that
    // and applies compareErrorAction.
    const Cache::Texts storedParts = text::split(stored.value(), ".");
    const Cache::Texts incomingParts = text::split(incoming, ".");
    // If the shorter version runs out while all parts so far are equal, at() throws, and
    // compareErrorAction decides here as well. "1.2" against "1.3.1" is settled at the second part
    // and does not get that far.
    for (std::size_t index = 0; index < std::max(storedParts.size(), incomingParts.size()); ++index) {
        const double storedPart = toNumber(storedParts.at(index));
        const double incomingPart = toNumber(incomingParts.at(index));
        if (std::isnan(storedPart) || std::isnan(incomingPart))
            throw std::invalid_argument("A version's part is no number");
        if (storedPart != incomingPart)
            return storedPart > incomingPart ? -1 : 1;
    }
    return 0;
}

} // namespace

void LocalCacheLoader::construct() {
    EventDispatcher::construct();
    // The directory is shared, so constructing a loader puts it back to the default for the others
    // too. A different directory has to be set afterwards.
    setAssetsStorageDirectory(DEFAULT_STORAGE_DIRECTORY);
}

void LocalCacheLoader::onDispose() {
    // The operation goes first, so that it cannot report to a loader that is already being taken
    // down.
    disposeAndClear(_operation);
    EventDispatcher::onDispose();
}

std::string LocalCacheLoader::assetsStorageDirectory() {
    return applicationState<SharedSettings>().storageDirectory;
}

void LocalCacheLoader::setAssetsStorageDirectory(const std::string& url) {
    // Checked before anything changes: a URL that cannot be resolved leaves the earlier directory
    // in force.
    if (!runtime().files().resolve(url))
        throw std::invalid_argument("Invalid storage directory: " + url);
    // Not fatal: documents need no directory, and each file's write tries again.
    if (!runtime().files().createDirectory(url))
        log::warning("The storage directory {} cannot be created", url);
    applicationState<SharedSettings>().storageDirectory = url;
}

double LocalCacheLoader::timeout() {
    return applicationState<SharedSettings>().timeout;
}

void LocalCacheLoader::setTimeout(double milliseconds) {
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(milliseconds > 0))
        throw std::invalid_argument("Timeout cannot take a number equal or lower than 0");
    applicationState<SharedSettings>().timeout = milliseconds;
}

void LocalCacheLoader::loadConfigFile(const std::string& url, const std::string& fileType,
                                      const std::string& incomingVersion, const std::string& cacheID,
                                      const std::string& hash, ConfigHandler completeHandler,
                                      ProgressHandler progressHandler) {
    requireUrl(url);
    // Bundles carry boxed documents, while the handler of a single file takes the plain JSON.
    const auto onComplete = [completeHandler](const JsonBox& document, const std::optional<ErrorText>& error) {
        completeHandler(*document, error);
    };
    // Version, ID and hash go in as lists of one. Left empty, they still match the length of the
    // URLs and count as not given.
    loadConfigFileBundle({url}, fileType, {incomingVersion}, {cacheID}, {hash}, asSingle<JsonBox>(onComplete),
                         progressHandler);
}

void LocalCacheLoader::loadConfigFileBundle(const Texts& urls, const std::string& fileType,
                                            const Texts& incomingVersions, const Texts& cacheIDs, const Texts& hashes,
                                            ConfigBundleHandler completeHandler, ProgressHandler progressHandler) {
    auto elements = elementsOf(Kind::Config, urls, incomingVersions, cacheIDs, hashes);
    for (EnqueuedElement& element : elements)
        element.fileType = fileType;
    load(elements, completeHandler, progressHandler);
}

void LocalCacheLoader::loadAssetsFile(const std::string& url, const std::string& incomingVersion,
                                      const std::string& cacheID, const std::string& hash, FilesHandler completeHandler,
                                      ProgressHandler progressHandler) {
    requireUrl(url);
    // The last argument has an archive unpacked, in which case the handler gets the URLs of all
    // its entries instead of one.
    loadAssetsFileBundle({url}, {incomingVersion}, {cacheID}, {hash}, asSingle<FileList>(completeHandler),
                         progressHandler, true);
}

void LocalCacheLoader::loadAssetsFileBundle(const std::vector<LCLURL>& urls, const Texts& incomingVersions,
                                            const Texts& cacheIDs, const Texts& hashes,
                                            FilesBundleHandler completeHandler, ProgressHandler progressHandler,
                                            bool uncompressInnerZips) {
    Texts sources;
    for (const LCLURL& url : urls)
        sources.push_back(url.sourceURL);
    auto elements = elementsOf(Kind::Asset, sources, incomingVersions, cacheIDs, hashes);
    for (std::size_t index = 0; index < urls.size(); ++index) {
        elements[index].targetSubPath = urls[index].targetSubPath;
        // Decided for each URL, so one bundle can mix plain files and archives. The kind also
        // selects the index section, so the same archive kept whole and unpacked has two separate
        // entries.
        if (uncompressInnerZips && isArchive(sources[index]))
            elements[index].kind = Kind::CompressedAssets;
    }
    load(elements, asFileLists(completeHandler), progressHandler);
}

void LocalCacheLoader::loadAssetsCompressedFile(const std::string& url, const std::string& incomingVersion,
                                                const std::string& cacheID, const std::string& hash,
                                                FilesHandler completeHandler, ProgressHandler progressHandler) {
    requireUrl(url);
    loadAssetsCompressedFileBundle({url}, {incomingVersion}, {cacheID}, {hash}, asSingle<FileList>(completeHandler),
                                   progressHandler);
}

void LocalCacheLoader::loadAssetsCompressedFileBundle(const Texts& urls, const Texts& incomingVersions,
                                                      const Texts& cacheIDs, const Texts& hashes,
                                                      FilesBundleHandler completeHandler,
                                                      ProgressHandler progressHandler) {
    // Here every URL is treated as an archive, whatever its extension.
    load(elementsOf(Kind::CompressedAssets, urls, incomingVersions, cacheIDs, hashes), asFileLists(completeHandler),
         progressHandler);
}

void LocalCacheLoader::load(const std::vector<EnqueuedElement>& elements, ConfigBundleHandler onComplete,
                            ProgressHandler onProgress) {
    if (_operation && !_operation->isDisposed())
        log::warning(">>>>>>>>>WARNING!>>>>>Ya se está produciendo otra operación de carga");
    // The earlier operation is disposed without an answer, so the handler of an interrupted load
    // is not called.
    disposeAndClear(_operation);
    _operation = make<LoadOperation>(*this);
    // All files are sorted before start(), so reused ones reach the handler together with the
    // fetched ones. The operation is kept after it ends because the counters read it.
    for (const EnqueuedElement& element : elements)
        enqueueOnlyIfNeeded(element);
    _operation->start(std::move(onComplete), std::move(onProgress));
}

void LocalCacheLoader::enqueueOnlyIfNeeded(const EnqueuedElement& element) {
    // This refers into the index and ends with its next change. Nothing below changes the index
    // before the reference is last used.
    const Json& entry = CacheIndex::shared().find(element);
    if (isCurrent(entry, element)) {
        const Json& content = json::member(entry, "content");
        if (element.kind == Kind::Config)
            return _operation->addReused(element.url, content);
        // An up-to-date entry is not enough for files: they may have gone from the device since.
        // Without all of them the element falls through to the queue. Documents lie in the index
        // itself and need no such look.
        if (const auto files = storedFiles(content, element))
            return _operation->addReused(element.url, *files);
        if (element.kind == Kind::CompressedAssets)
            log::debug("LocalCacheLoader.enqueueCompressedFileOnlyIfNeeded(): ERROR PARSING STORED FILES.URL enqueued "
                       "for remote loading.");
    }
    _operation->enqueueLoader(element);
}

// The tests run from the plainest to the most costly, and the first that fails decides. A hash or
// version that the caller did not give is not tested, so without both any stored content is
// current unless forceRemote is set.
bool LocalCacheLoader::isCurrent(const Json& entry, const EnqueuedElement& element) const {
    const auto decide = [&](bool current, std::string_view reason) {
        log::debug("LocalCacheLoader: {} {}", element.url, reason);
        return current;
    };
    if (forceRemote)
        return decide(false, "is always fetched");
    if (!json::isTruthy(json::member(entry, "content")))
        return decide(false, "is not stored");
    // An entry saved without a hash reads as an empty text here.
    if (!element.hash.empty() && !compareHashes(element.hash, json::text(entry, "md5").value_or("")))
        return decide(false, "is stored with another hash");
    // A host that sends its documents in compact form has them checked where they are kept, too.
    if (!element.hash.empty() && element.kind == Kind::Config &&
        !compareHashContent(element.hash, json::write(json::member(entry, "content"))))
        return decide(false, "is stored damaged");
    // Only a positive result asks for a fetch. With the default comparison, stored "1.2" is
    // replaced when "1.3" is asked for, while stored "1.4" is kept.
    if (!element.version.empty() && compareVersions(json::text(entry, "version"), element.version) > 0)
        return decide(false, "is stored in an older version");
    return decide(true, "is up to date");
}

void LocalCacheLoader::reportError(const LoaderError& error) {
    // Set before the event goes out, so that a listener can already read the error from the
    // loader.
    _loadedError = error;
    dispatchEvent(StatsLoaderErrorEvent(error));
}

int LocalCacheLoader::loadCount() const {
    // A finished operation still answers, so the counts stay readable until the next load replaces
    // it.
    return _operation ? _operation->loadCount() : 0;
}

int LocalCacheLoader::downloadedCount() const {
    return _operation ? _operation->downloadedCount() : 0;
}

std::optional<std::string> LocalCacheLoader::getAsset(const std::string& relativePath) const {
    // No sub-path is applied here, so the relative path has to contain the one the file was stored
    // under.
    auto file = AssetStorage(assetsStorageDirectory()).locate(relativePath);
    if (file && runtime().files().exists(*file))
        return file;
    if (file)
        log::debug("ERROR - LocalCacheLoader.getAsset(): File doesn't exist.");
    else
        log::warning("ERROR - LocalCacheLoader.getAsset(): Invalid path: {}", relativePath);
    return std::nullopt;
}

// Paths without a file are left out, so the list can be shorter than the request and its indexes
// need not match: three paths with one missing give two URLs.
FileList LocalCacheLoader::getAssetsBundle(const Texts& relativePaths) const {
    FileList files;
    for (const std::string& path : relativePaths)
        if (auto file = getAsset(path))
            files.push_back(std::move(*file));
    return files;
}

// Follows the sign rule of the default comparison, which a compareFunction has to keep too. If
// either throws a std::exception, compareErrorAction gives the answer: -1 keeps the stored copy
// and 1 fetches.
int LocalCacheLoader::compareVersions(const std::optional<std::string>& storedVersion,
                                      const std::string& incomingVersion) const {
    try {
        return compareFunction ? compareFunction(storedVersion, incomingVersion)
                               : defaultCompareFunction(storedVersion, incomingVersion);
    } catch (const std::exception&) {
        log::warning("LocalCacheLoader.compareVersions(): Error comparing versions! Using compareErrorAction: {}",
                     compareErrorAction);
    }
    if (compareErrorAction == COMPARE_ERROR_ACTION_PREFER_LOCAL)
        return -1;
    if (compareErrorAction == COMPARE_ERROR_ACTION_PREFER_REMOTE)
        return 1;
    // Any other action passes the failure on. It leaves through isCurrent() and load(), so the
    // operation is not started.
    throw std::runtime_error("Error while comparing stored and remote values!");
}

bool LocalCacheLoader::compareHashContent(std::string_view hash, std::string_view content) {
    // The hash is compared with the MD5 of the bytes in hexadecimal, the form in which "md5" is
    // kept in the index.
    return compareHashes(hash, crypto::md5Hex(content));
}

void LocalCacheLoader::clearCache() {
    // Forgets the entries only. The files stay until they are overwritten or the storage directory
    // is removed.
    CacheIndex::shared().clear();
}

void LocalCacheLoader::clearConfigFiles() {
    CacheIndex::shared().clearConfigFiles();
}

// The index is not touched: entries of files stay, but storedFiles() no longer finds their files
// and they are fetched again, while documents remain usable.
void LocalCacheLoader::removeStorageDirectory(Callback<> successHandler, Callback<> errorHandler) {
    const auto removed = std::make_shared<bool>();
    // Directory and file system are taken now, so a later change of the setting does not redirect
    // the removal. The background task and the answer share only the flag, and neither refers to
    // the loader.
    const auto remove = [removed, directory = assetsStorageDirectory(), &files = runtime().files()] {
        *removed = files.remove(directory);
    };
    runtime().runInBackground(remove, [removed, successHandler, errorHandler] {
        if (*removed) {
            log::debug("LocalCacheLoader.removeStorageDirectory(): Storage Directory removed successfully! :)");
            successHandler();
        } else {
            log::warning("LocalCacheLoader.removeStorageDirectory(): Storage Directory remove error! :(");
            errorHandler();
        }
    });
}

} // namespace velkaro
