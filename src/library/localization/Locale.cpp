#include "library/localization/Locale.h"

#include "library/localization/LocaleID.h"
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
constexpr std::string_view NULL_TEXT = "null";

template <class List> bool holds(const List& list, const std::string& language) {
    return std::find(list.begin(), list.end(), language) != list.end();
}

std::string withoutRegion(std::string_view language) {
    return text::cut(language, 0, 2);
}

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
    std::ranges::stable_sort(languages, {}, [&](const std::string& language) {
        return std::pair(language != device, withoutRegion(language) != withoutRegion(device));
    });
}

} // namespace

Locale::Locale() : _oddLanguages(DEFAULT_ODD_LANGUAGES.begin(), DEFAULT_ODD_LANGUAGES.end()) {}

Locale& Locale::getInstance() {
    struct Instance : Locale {};
    return applicationState<Instance>();
}

const std::string& Locale::language() {
    if (!_language)
        _language = chooseLanguage();
    return *_language;
}

std::string Locale::chooseLanguage() const {
    std::string device = withoutRegion(runtime().device().language);
    if (holds(_applicationSupportedLanguagesSorted, device))
        return device;
    if (_fallbackLanguage && !_fallbackLanguage->empty())
        return withoutRegion(*_fallbackLanguage);
    if (!_applicationSupportedLanguagesSorted.empty())
        return withoutRegion(_applicationSupportedLanguagesSorted.front());
    return LocaleID::ENGLISH;
}

void Locale::setApplicationSupportedLanguages(Languages languages, bool, std::optional<std::string> fallbackLanguage) {
    checkLocaleIDs(languages);
    sortByPreference(languages, runtime().device().language);
    if (fallbackLanguage && !holds(languages, *fallbackLanguage))
        log::warning("Locale WARNING!! fallbackLanguage must be contained in the languages attribute.");
    _applicationPreferredLanguages = languages;
    _applicationSupportedLanguagesSorted = std::move(languages);
    _fallbackLanguage = std::move(fallbackLanguage);
}

void Locale::setPreferredLanguages(Languages languages) {
    checkLocaleIDs(languages);
    if (_applicationSupportedLanguagesSorted.empty())
        throw std::logic_error("setApplicationSupportedLanguages() must be called prior to this method!");
    for (const std::string& language : languages)
        if (!holds(_applicationSupportedLanguagesSorted, language))
            throw std::invalid_argument(
                "every preferred language must be contained in the application supported languages!");
    for (const std::string& language : _applicationSupportedLanguagesSorted)
        if (!holds(languages, language))
            languages.push_back(language);
    _applicationPreferredLanguages = std::move(languages);
}

Locale::Languages Locale::getSystemPreferredLanguages() const {
    return {runtime().device().language};
}

void Locale::setOddLanguages(std::optional<Languages> languages) {
    if (languages)
        _oddLanguages = std::move(*languages);
}

bool Locale::isOdd() {
    return holds(_oddLanguages, language());
}

void Locale::addText(const std::string& localeID, const std::string& key, TextArgument value) {
    checkLocaleID(localeID);
    _bundlesByLocales[localeID][key] = std::move(value.text);
}

std::string Locale::getText(std::string_view key, const TextArguments& arguments) {
    std::optional<std::string> text = find(language(), key);
    const bool isUsable = text && (!arguments.empty() || (!text->empty() && text != NULL_TEXT));
    if (!isUsable && _fallbackLanguage && _bundlesByLocales.contains(*_fallbackLanguage)) {
        log::debug("[TRADUCCIONES] No encontrada clave traducción {}, en lenguage: {}", key, language());
        text = find(*_fallbackLanguage, key);
    }
    if (text && !arguments.empty())
        text = fill(*text, arguments);
    return text && text != NULL_TEXT ? *text : MISSING_TEXT;
}

std::optional<std::string> Locale::find(const std::string& localeID, std::string_view key) const {
    const auto bundle = _bundlesByLocales.find(localeID);
    if (bundle == _bundlesByLocales.end())
        return std::nullopt;
    const auto entry = bundle->second.find(std::string(key));
    return entry == bundle->second.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace velkaro
