#pragma once

#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/models/vo/ZNGEAppConfigVO.h"
#include "library/utils/cache/LocalCacheLoader.h"

#include <memory>

namespace velkaro {

class ZNGEGlobalModel;
class ZNGETemplatesModel;

/// Loads what the game starts from: configuration, texts, templates, game variables and asset packs. Its operations
/// share one download cache, so they must not overlap. All but the first two need the configuration, and throw without.
class ZNGEModelLoader : public Object {
public:
    using ProgressHandler = LocalCacheLoader::ProgressHandler;

    void loadAppConfig(Callback<> onSuccess, Callback<> onError);
    /// Succeeds whether or not the texts could be read.
    void loadCommonTexts(Callback<> onSuccess);
    /// The templates that are kept on the device, then the dynamic ones.
    void loadTemplates(Callback<> onSuccess, Callback<> onError);
    /// Events, rankings and daily rewards, fetched anew.
    void loadDynamicTemplates(Callback<> onSuccess, Callback<> onError);
    /// Registers the global model that the game variables describe.
    void loadGlobalModel(Callback<> onSuccess, Callback<> onError);

    virtual void copyFirstLaunchAssets(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress = {});
    /// The pack of every content version newer than the installed one.
    void downloadAssetsIfNeeded(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress = {});
    /// A missing folder is skipped.
    void loadCommonAssets(Callback<> onSuccess, Callback<double> onProgress = {});
    void downloadEventAssetsIfNeeded(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress = {});
    /// Forgets and deletes all that was downloaded, before it returns.
    void disposeStorageFiles();

    /// The content version.
    std::string getApplicationVersion() const;
    std::string getBestLanguageForConfig() const;
    const ZNGEAppConfigVO& appConfigVO() const { return _appConfig; }
    /// The file under way, counted from 1, and the number of files.
    int numFilesDownloaded() const { return std::min(_loader->downloadedCount() + 1, numFilesDownloading()); }
    int numFilesDownloading() const { return _loader->loadCount(); }

protected:
    void construct() override;
    void onDispose() override;

    virtual std::string getAppConfigURL() const;
    virtual ZNGEAppConfigVO getConfigVO() const { return {}; }
    virtual std::unique_ptr<IZNGEAdapter<ZNGEAppConfigVO>> getAppConfigAdapter() const;
    virtual Ref<ZNGEGlobalModel> getGlobalModel() const;
    virtual std::unique_ptr<IZNGEAdapter<ZNGEGlobalModel>> getGlobalModelAdapter() const;
    /// Throws for game variables with which no match can be played.
    virtual void checkGlobalModel(const ZNGEGlobalModel& model) const;
    virtual ZNGETemplatesModel& getTemplateModel() const;
    virtual std::string getInstallationVersion() const { return ZNGEAppConfigVO::DEFAULT_CONFIG_VERSION; }
    virtual std::string getCommonAssetsPath() const;

    void initExpansionFilesManager(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress);

    std::optional<std::string> getInstalledFirstLaunchAssetsVersion() const;
    void setInstalledFirstLaunchAssetsVersion(const std::string& version);
    std::optional<std::string> getInstalledAssetsVersionForEvent(const std::string& eventID) const;
    void setInstalledAssetsVersionForEvent(const std::string& eventID, const std::string& version);
    void setLocalLanguage(const std::string& language);

private:
    using Texts = LocalCacheLoader::Texts;
    enum class Caching { Reused, FetchedAnew, ReusedButNotStored };

    void requireAppConfig() const;
    /// Nothing, and a log line, when the configuration has no such address.
    std::optional<std::string> urlFor(const std::string& key, const Texts& values) const;
    /// The MD5 that the configuration gives the file, or the empty text.
    std::string hashOf(const std::string& key, const std::string& version, const std::string& language) const;
    LocalCacheLoader& cache(Caching caching);
    /// Fetches the files of these keys, and gives them to the templates index.
    void loadTemplateFiles(const Texts& keys, bool areStatic, Callback<> onSuccess, Callback<> onError);
    void copyFirstLaunchFolders(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress);
    static LocalCacheLoader::FilesBundleHandler afterFiles(Callback<> onSuccess, Callback<> onError);

    ZNGEAppConfigVO _appConfig;
    Ref<LocalCacheLoader> _loader;
    bool _isAppConfigLoaded = false;
    bool _isAssetsDownloaded = false;
};

ZNGEModelLoader& modelLoader();

} // namespace velkaro
