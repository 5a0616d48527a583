/*
 * Fetches the JSON documents the game starts from and turns them into the configuration, the
 * templates and the global model. The configuration must come first, because the other documents
 * take their addresses and version from it. A load works out its addresses, sets the mode of the
 * shared cache and reports through its callbacks; a document that cannot be read ends like a
 * failed download. The virtual factories let a subclass supply its own adapters and models.
 */
#include "framework/zngameengine/models/ZNGEModelLoader.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/adapters/FileValues.h"
#include "framework/zngameengine/models/adapters/ZNGEAppConfigAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEGlobalModelAdapter.h"
#include "library/localization/Locale.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* JSON = LocalCacheLoader::LOAD_FILE_TYPE_JSON;
constexpr const char* VARIABLES_OF_ODD_LANGUAGES = "en";

/// False, and a log line, when `read` finds its file unusable.
bool reads(std::string_view what, const Callback<>& read) {
    // Adapters report a bad document by throwing. Turning that into a result here lets the callers
    // end in their `onError` instead of letting the exception escape from a download callback.
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        log::error("{}: {}", what, error.what());
        return false;
    }
}

} // namespace

void ZNGEModelLoader::construct() {
    _loader = make<LocalCacheLoader>();
    // Set once for the life of the loader, unlike the two flags that `cache` sets before each
    // load.
    _loader->compareErrorAction = LocalCacheLoader::COMPARE_ERROR_ACTION_PREFER_LOCAL;
}

void ZNGEModelLoader::onDispose() {
    _loader->dispose();
}

void ZNGEModelLoader::loadAppConfig(Callback<> onSuccess, Callback<> onError) {
    const auto onLoaded = [this, onSuccess, onError](const Json& document, const std::optional<ErrorText>& error) {
        // The document is read into a separate object. If the adapter throws halfway, the
        // configuration loaded earlier stays whole and in force.
        ZNGEAppConfigVO config = getConfigVO();
        if (error || document.is_null() ||
            !reads("The application configuration", [&] { getAppConfigAdapter()->initModel(config, document); }))
            return onError();
        _appConfig = std::move(config);
        _isAppConfigLoaded = true;
        // The locale must learn the languages before `onSuccess` runs, because later loads ask it
        // which language to put into their addresses.
        Locale::getInstance().setApplicationSupportedLanguages(_appConfig.supportedLanguages, false,
                                                               _appConfig.fallbackLanguage);
        log::debug("ZNGEGlobalModel.loadAppConfig(): App Config loaded - v.{}", _appConfig.version);
        onSuccess();
    };
    cache(Caching::FetchedAnew).loadConfigFile(getAppConfigURL(), JSON, "", "", "", guard(onLoaded));
}

void ZNGEModelLoader::loadCommonTexts(Callback<> onSuccess) {
    Locale& locale = Locale::getInstance();
    Texts languages{getBestLanguageForConfig()};
    // The fallback is added only when it differs: "de" with fallback "en" loads two files, "en"
    // with fallback "en" just one.
    if (const auto& fallback = locale.getFallbackLanguage(); fallback && *fallback != languages.front())
        languages.push_back(*fallback);
    // Built in the order of `languages`, since the two lists are passed side by side.
    Texts urls;
    for (const std::string& language : languages)
        urls.push_back(locale.parseText(ZNGEAssetsData::ASSETS_TEXTS_COMMON_ABSOLUTE_PATH, language));
    locale.loadJSONTextFileBundle(urls, languages, std::move(onSuccess));
}

// The dynamic templates start from the success callback of the stored ones, so the two bundles do
// not overlap on the shared cache. `onSuccess` runs after both, and a failure of either ends in
// `onError`.
void ZNGEModelLoader::loadTemplates(Callback<> onSuccess, Callback<> onError) {
    requireAppConfig();
    loadTemplateFiles(
        {ZNGEGlobalData::APP_CONFIG_HEROES_TAG, ZNGEGlobalData::APP_CONFIG_GAME_TAG,
         ZNGEGlobalData::APP_CONFIG_CAMPAIGN_TAG},
        true, [this, onSuccess, onError] { loadDynamicTemplates(onSuccess, onError); }, onError);
}

void ZNGEModelLoader::loadDynamicTemplates(Callback<> onSuccess, Callback<> onError) {
    Texts keys{ZNGEGlobalData::APP_CONFIG_EVENTS_TAG, ZNGEGlobalData::APP_CONFIG_RANKINGS_TAG};
    // A key without an address fails the whole load, so daily rewards are requested only when the
    // configuration lists them.
    if (_appConfig.extraConfigURLs.contains(ZNGEGlobalData::APP_CONFIG_DAILY_REWARDS_TAG))
        keys.emplace_back(ZNGEGlobalData::APP_CONFIG_DAILY_REWARDS_TAG);
    loadTemplateFiles(keys, false, std::move(onSuccess), std::move(onError));
}

// Resolves all addresses before it downloads anything, so one missing address fails the load
// without a request. Static files carry a version, a cache ID and a hash; dynamic ones have none
// of these.
void ZNGEModelLoader::loadTemplateFiles(const Texts& keys, bool areStatic, Callback<> onSuccess, Callback<> onError) {
    const std::string version = getApplicationVersion();
    const std::string language = getBestLanguageForConfig();
    Texts urls;
    Texts cacheIDs;
    Texts hashes;
    for (const std::string& key : keys) {
        // The values fill the pattern in order: static addresses take version and then language,
        // dynamic ones only the language.
        const auto url = urlFor(key, areStatic ? Texts{version, language} : Texts{language});
        if (!url)
            return onError();
        urls.push_back(*url);
        if (areStatic) {
            // The language is part of the ID, so files of two languages are kept apart: key "k" in
            // "en" becomes "k_en".
            cacheIDs.push_back(key + "_" += language);
            hashes.push_back(hashOf(key, version, language));
        }
    }

    const auto onLoaded = [=, this](const LocalCacheLoader::Documents& documents,
                                    const LocalCacheLoader::Errors& errors) {
        if (!errors.empty())
            return onError();
        // The documents arrive by address and are filed under their keys here, so the templates
        // model need not know any address.
        Json files = Json::object();
        for (std::size_t index = 0; index < keys.size(); ++index)
            files[keys[index]] = *documents.at(urls[index]);
        if (reads("ERROR - ZNGEGlobalModel.loadTemplates().onDinamicUrlsLoaded()",
                  [&] { getTemplateModel().initialize(files, areStatic); }))
            return onSuccess();
        // The files were stored before they were read; kept, they would fail every start until the version rises.
        // The packs' entries stay, for their files are sound and large.
        if (areStatic)
            _loader->clearConfigFiles();
        onError();
    };
    // For three static files this passes three copies of the version. For dynamic ones `cacheIDs`
    // is empty, and so are the versions and hashes.
    cache(areStatic ? Caching::Reused : Caching::FetchedAnew)
        .loadConfigFileBundle(urls, JSON, Texts(cacheIDs.size(), version), cacheIDs, hashes, guard(onLoaded));
}

std::string ZNGEModelLoader::hashOf(const std::string& key, const std::string& version,
                                    const std::string& language) const {
    // With its sums the cache fetches again a stored template that was damaged on the device.
    if (!_appConfig.md5s)
        return "";
    // A file that the configuration lists no sum for gets the empty text, as when there are no
    // sums at all.
    return _appConfig.getConfigURLMD5(language, version, key).value_or("");
}

void ZNGEModelLoader::loadGlobalModel(Callback<> onSuccess, Callback<> onError) {
    requireAppConfig();
    const std::string key = ZNGEGlobalData::APP_CONFIG_GAME_VARS_TAG;
    // The variables may use another language than the templates: an odd locale takes them in "en"
    // whatever its own language is.
    const std::string language =
        Locale::getInstance().isOdd() ? VARIABLES_OF_ODD_LANGUAGES : getBestLanguageForConfig();
    const auto url = urlFor(key, {getApplicationVersion(), language});
    if (!url)
        return onError();

    const auto onLoaded = [this, onSuccess, onError](const Json& document, const std::optional<ErrorText>& error) {
        // A new model is filled and checked before it is registered, so after a failure the
        // container still holds the earlier one.
        const Ref<ZNGEGlobalModel> model = getGlobalModel();
        const auto read = [&] {
            getGlobalModelAdapter()->initModel(*model, document);
            // Checked inside `read`, so variables that are well formed but unusable take the same
            // way out as a document that cannot be parsed.
            checkGlobalModel(*model);
        };
        if (error || document.is_null() || !reads("The game variables", read))
            return onError();
        // Registered before `onSuccess`, which may already look the model up.
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::GLOBAL_MODEL, model);
        log::debug("ZNGEGlobalModel.loadGlobalModel(): Global data loaded!");
        onSuccess();
    };
    cache(Caching::ReusedButNotStored).loadConfigFile(*url, JSON, getApplicationVersion(), key, "", guard(onLoaded));
}

// Prefers the last available content version and falls back on the configuration's own version
// when that is empty.
std::string ZNGEModelLoader::getApplicationVersion() const {
    const std::string last = _appConfig.lastAvailableVersion();
    return last.empty() ? _appConfig.version : last;
}

std::string ZNGEModelLoader::getBestLanguageForConfig() const {
    return Locale::getInstance().language();
}

std::string ZNGEModelLoader::getAppConfigURL() const {
    return ZNGEGlobalData::APP_CONFIG_URL;
}

std::unique_ptr<IZNGEAdapter<ZNGEAppConfigVO>> ZNGEModelLoader::getAppConfigAdapter() const {
    return std::make_unique<ZNGEAppConfigAdapter>();
}

Ref<ZNGEGlobalModel> ZNGEModelLoader::getGlobalModel() const {
    return make<ZNGEGlobalModel>();
}

std::unique_ptr<IZNGEAdapter<ZNGEGlobalModel>> ZNGEModelLoader::getGlobalModelAdapter() const {
    return std::make_unique<ZNGEGlobalModelAdapter>();
}

void ZNGEModelLoader::checkGlobalModel(const ZNGEGlobalModel& model) const {
    if (model.damageFactors.empty())
        rejectFile("there are no \"damageFactors\"");
}

ZNGETemplatesModel& ZNGEModelLoader::getTemplateModel() const {
    return templatesModel();
}

// Calling too early is a programming error, so it throws at once and does not go through
// `onError`.
void ZNGEModelLoader::requireAppConfig() const {
    if (!_isAppConfigLoaded)
        throw std::logic_error("Application config must be loaded before calling this method.");
}

std::optional<std::string> ZNGEModelLoader::urlFor(const std::string& key, const Texts& values) const {
    // An address that is listed but empty is treated like one that is absent.
    const std::string pattern = valueOrDefault(_appConfig.extraConfigURLs, key);
    if (pattern.empty()) {
        log::error("The application configuration has no address for \"{}\"", key);
        return std::nullopt;
    }
    return Locale::getInstance().parseText(pattern, TextArguments(values.begin(), values.end()));
}

// Sets both flags each time, because they stay on the shared loader: `FetchedAnew` forces the
// remote file and does not save it, `Reused` saves without forcing, and `ReusedButNotStored` does
// neither. Call it directly before the load it is meant for.
LocalCacheLoader& ZNGEModelLoader::cache(Caching caching) {
    _loader->forceRemote = caching == Caching::FetchedAnew;
    _loader->saveToCache = caching == Caching::Reused;
    return *_loader;
}

ZNGEModelLoader& modelLoader() {
    return registered<ZNGEModelLoader>(ZNGEModelContainerKeys::MODEL_LOADER);
}

} // namespace velkaro
