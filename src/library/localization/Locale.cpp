/*
 * Picks the language of the run and answers text requests from one bundle of strings per language.
 * The supported languages are checked and sorted by the device's language, the first read of the
 * language fixes it, and lookups then go to its bundle and after that to the fallback's. Bundles
 * are filled by single texts or by JSON files, which are added only when the whole load has
 * succeeded. Set the supported languages and the fallback before anything reads the language,
 * since a later change does not alter the choice. Unknown locale ids are merely logged, while a
 * bad list of preferred languages throws.
 */
#include "library/localization/Locale.h"

#include "library/localization/LocaleID.h"
#include "library/utils/cache/LocalCacheLoader.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace velkaro {

namespace {

constexpr std::array DEFAULT_ODD_LANGUAGES{LocaleID::JAPANESE, LocaleID::KOREAN, LocaleID::SIMPLIFIED_CHINESE};
// A text with exactly this spelling counts as missing, so the word never reaches the player as a
// whole text.
constexpr std::string_view NULL_TEXT = "null";

// The match is exact, by characters and case: "en-US" is not found in a list that holds "en".
template <class List> bool holds(const List& list, const std::string& language) {
    return std::find(list.begin(), list.end(), language) != list.end();
}

// Cuts a code to its first two letters: "pt-BR" gives "pt".
std::string withoutRegion(std::string_view language) {
    return text::cut(language, 0, 2);
}

// Only warns. The id stays in use as given, so a code with a region, such as "en-US", is logged
// and still accepted.
void checkLocaleID(const std::string& localeID) {
    if (!holds(LocaleID::SUPPORTED_LOCALES, localeID))
        log::warning("localeID '{}'not supported. Use only supported locales: {}", localeID,
                     fmt::join(LocaleID::SUPPORTED_LOCALES, ", "));
}

void checkLocaleIDs(const Locale::Languages& localeIDs) {
    if (localeIDs.empty())
        log::warning("Warning!>> Bad value for language ids array. Cannot be null and length must be greater than 0.");
    std::ranges::for_each(localeIDs, checkLocaleID);
}

/// The device's exact language, then its other regions, then the rest as given.
void sortByPreference(Locale::Languages& languages, const std::string& device) {
    // The key is a pair of flags, and false sorts before true. For the device "pt-BR", the list
    // "en", "pt", "pt-BR" gets the keys (1,1), (1,0), (0,0) and becomes "pt-BR", "pt", "en". The
    // sort must be stable, because languages with equal keys keep the caller's order.
    std::ranges::stable_sort(languages, {}, [&](const std::string& language) {
        return std::pair(language != device, withoutRegion(language) != withoutRegion(device));
    });
}

// Turns any JSON value into one string. Arrays are flattened by recursion, so [1, ["a", "b"]]
// becomes "1,a,b"; a value that is neither text, number nor array keeps its JSON form.
std::string textOf(const Json& value) {
    if (const auto text = json::text(value))
        return *text;
    if (const auto number = json::number(value))
        return toText(*number);
    if (!json::isArray(value))
        return json::write(value);
    std::vector<std::string> elements;
    for (const Json& element : json::elements(value))
        elements.push_back(textOf(element));
    return text::join(elements, ",");
}

} // namespace

Locale::Locale() : _oddLanguages(DEFAULT_ODD_LANGUAGES.begin(), DEFAULT_ODD_LANGUAGES.end()) {}

Locale& Locale::getInstance() {
    // A local struct has the access rights of the function around it, so `Instance` can reach the
    // private constructor of `Locale` and still be constructed from outside.
    struct Instance : Locale {};
    return applicationState<Instance>();
}

const std::string& Locale::language() {
    if (!_language)
        _language = chooseLanguage();
    return *_language;
}

// Tries the device, the fallback, the first supported language and at last English. The device's
// two letters must stand in the supported list as they are; an entry "pt-BR" does not match "pt".
std::string Locale::chooseLanguage() const {
    std::string device = withoutRegion(runtime().device().language);
    if (holds(_applicationSupportedLanguagesSorted, device))
        return device;
    if (_fallbackLanguage && !_fallbackLanguage->empty())
        return withoutRegion(*_fallbackLanguage);
    // The list is already sorted by preference, so its front is the nearest to the device's
    // language.
    if (!_applicationSupportedLanguagesSorted.empty())
        return withoutRegion(_applicationSupportedLanguagesSorted.front());
    return LocaleID::ENGLISH;
}

void Locale::setApplicationSupportedLanguages(Languages languages, bool, std::optional<std::string> fallbackLanguage) {
    checkLocaleIDs(languages);
    sortByPreference(languages, runtime().device().language);
    // A fallback outside the list is stored all the same. Leaving the argument out clears an
    // earlier fallback.
    if (fallbackLanguage && !holds(languages, *fallbackLanguage))
        log::warning("Locale WARNING!! fallbackLanguage must be contained in the languages attribute.");
    _applicationPreferredLanguages = languages;
    _applicationSupportedLanguagesSorted = std::move(languages);
    _fallbackLanguage = std::move(fallbackLanguage);
}

// Both checks come before the assignment, so a call that throws leaves the former order in place.
// The result does not influence `language` or `getText`.
void Locale::setPreferredLanguages(Languages languages) {
    checkLocaleIDs(languages);
    if (_applicationSupportedLanguagesSorted.empty())
        throw std::logic_error("setApplicationSupportedLanguages() must be called prior to this method!");
    for (const std::string& language : languages)
        if (!holds(_applicationSupportedLanguagesSorted, language))
            throw std::invalid_argument(
                "every preferred language must be contained in the application supported languages!");
    // Supported languages that the caller left out follow in their sorted order: with "pt", "en",
    // "es" supported, a preference of "es" gives "es", "pt", "en". An empty list thus ends as the
    // full supported list.
    for (const std::string& language : _applicationSupportedLanguagesSorted)
        if (!holds(languages, language))
            languages.push_back(language);
    _applicationPreferredLanguages = std::move(languages);
}

Locale::Languages Locale::getSystemPreferredLanguages() const {
    return {runtime().device().language};
}

// No value keeps the present list, while an empty list clears it.
void Locale::setOddLanguages(std::optional<Languages> languages) {
    if (languages)
        _oddLanguages = std::move(*languages);
}

bool Locale::isOdd() {
    return holds(_oddLanguages, language());
}

// Replaces an earlier text with the same key and creates the bundle if needed. The id is the
// bundle's key as given, so texts for the current language must be filed under its two letters.
void Locale::addText(const std::string& localeID, const std::string& key, TextArgument value) {
    checkLocaleID(localeID);
    _bundlesByLocales[localeID][key] = std::move(value.text);
}

std::string Locale::getText(std::string_view key, const TextArguments& arguments) {
    std::optional<std::string> text = find(language(), key);
    // Without arguments, an empty or "null" text sends the lookup on to the fallback. With
    // arguments, any text that was found is kept and filled.
    const bool isUsable = text && (!arguments.empty() || (!text->empty() && text != NULL_TEXT));
    // The fallback's bundle is sought under the full code as it was set. Until that bundle exists,
    // the first result stands, even an empty one.
    if (!isUsable && _fallbackLanguage && _bundlesByLocales.contains(*_fallbackLanguage)) {
        log::debug("[TRADUCCIONES] No encontrada clave traducción {}, en lenguage: {}", key, language());
        text = find(*_fallbackLanguage, key);
    }
    if (!text)
        log::warning("Missing text {}", key);
    else if (!arguments.empty())
        text = fill(*text, arguments);
    return text && text != NULL_TEXT ? *text : MISSING_TEXT;
}

// Looks the key up first, so that an unknown key does not cause the warning of `getText`. Only
// spaces count as blank, which makes `MISSING_TEXT` read as no text.
bool Locale::hasText(std::string_view key) {
    const bool isKnown = find(language(), key) || (_fallbackLanguage && find(*_fallbackLanguage, key));
    return isKnown && getText(key).find_first_not_of(' ') != std::string::npos;
}

void Locale::loadJSONTextFile(const std::string& url, const std::string& localeID, Callback<> completeHandler,
                              Callback<const LCLProgress&> progressHandler) {
    loadJSONTextFileBundle({url}, {localeID}, std::move(completeHandler), std::move(progressHandler));
}

void Locale::loadJSONTextFileBundle(const std::vector<std::string>& urls, const Languages& localeIDs,
                                    Callback<> completeHandler, Callback<const LCLProgress&> progressHandler) {
    if (urls.empty() || localeIDs.empty())
        log::warning("---Locale Warning!!urls or localeIDs parameters cannot be null or empty.");
    else if (urls.size() != localeIDs.size())
        log::warning("---Locale Warning!!urls and localeIDs length mismatch.");
    std::ranges::for_each(localeIDs, checkLocaleID);
    // With nothing to load, the handler runs before this call returns.
    if (urls.empty())
        return completeHandler();

    // The lists are captured by copy, because the references may no longer be valid when the load
    // ends.
    const auto onLoaded = [this, urls, localeIDs, completeHandler](const LocalCacheLoader::Documents& documents,
                                                                   const LocalCacheLoader::Errors& errors) {
        for (const auto& [url, error] : errors)
            log::error("ERROR - Locale.onLoaderCompleted(): Couldn't load {}: {}", url, error);
        // A missing id is passed on as an empty one, which `addTexts` refuses: with three files
        // and two ids, the first two are added and the third is logged.
        if (errors.empty())
            for (std::size_t index = 0; index < urls.size(); ++index)
                addTexts(index < localeIDs.size() ? localeIDs[index] : "", *documents.at(urls[index]));
        // Runs after the texts are added, so the handler can already read them.
        completeHandler();
    };
    localCacheLoader().loadConfigFileBundle(urls, LocalCacheLoader::LOAD_FILE_TYPE_JSON, {}, {}, {}, onLoaded,
                                            std::move(progressHandler));
}

LocalCacheLoader& Locale::localCacheLoader() {
    if (!_localCacheLoader) {
        _localCacheLoader = make<LocalCacheLoader>();
        _localCacheLoader->forceRemote = true;
        _localCacheLoader->compareErrorAction = LocalCacheLoader::COMPARE_ERROR_ACTION_PREFER_LOCAL;
    }
    return *_localCacheLoader;
}

void Locale::addTexts(const std::string& localeID, const Json& texts) {
    if (localeID.empty() || !json::isObject(texts))
        return log::error("ERROR - Locale.onLoaderCompleted(): Parse error or Finding LocaleID error");
    Bundle& bundle = _bundlesByLocales[localeID];
    // Merges into the bundle: equal keys are overwritten and the others stay.
    for (const auto& [key, value] : json::members(texts))
        bundle[key] = textOf(value);
}

// Looks up without creating anything, since an empty bundle would pass the `contains` test in
// `getText`. The caller gets a copy and may change it.
std::optional<std::string> Locale::find(const std::string& localeID, std::string_view key) const {
    const auto bundle = _bundlesByLocales.find(localeID);
    if (bundle == _bundlesByLocales.end())
        return std::nullopt;
    const auto entry = bundle->second.find(std::string(key));
    return entry == bundle->second.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace velkaro
