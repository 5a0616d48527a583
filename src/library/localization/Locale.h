#pragma once

#include "library/localization/TextTemplates.h"
#include "platform/core/Callback.h"
#include "platform/core/Json.h"
#include "platform/core/Ref.h"

#include <unordered_map>

namespace velkaro {

class LocalCacheLoader;
struct LCLProgress;

/// The texts that the player reads: one bundle for each language, and the language of this run.
class Locale : private TextTemplates {
public:
    using Languages = std::vector<std::string>;
    using TextTemplates::Function;

    /// What a text that no bundle holds reads as.
    static constexpr const char* MISSING_TEXT = " ";

    static Locale& getInstance();

    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    /// A two-letter code. It is chosen at the first read, here or by `getText` or `isOdd`, and never changes.
    const std::string& language();
    void setApplicationSupportedLanguages(Languages languages, bool fetchAllLanguages = false,
                                          std::optional<std::string> fallbackLanguage = {});
    /// Throws unless all of them are supported.
    void setPreferredLanguages(Languages languages);
    Languages getSystemPreferredLanguages() const;
    Languages getApplicationSupportedLanguages() const { return _applicationSupportedLanguagesSorted; }
    Languages getApplicationPreferredLanguages() const { return _applicationPreferredLanguages; }
    const std::optional<std::string>& getFallbackLanguage() const { return _fallbackLanguage; }

    /// The languages whose letters the embedded fonts lack.
    const Languages& oddLanguages() const { return _oddLanguages; }
    void setOddLanguages(std::optional<Languages> languages);
    void addOddLanguage(std::string code) { _oddLanguages.push_back(std::move(code)); }
    bool isOdd();

    void addText(const std::string& localeID, const std::string& key, TextArgument value);

    /// From the current language, else the fallback, else `MISSING_TEXT`. Without arguments nothing in it is filled.
    std::string getText(std::string_view key, const TextArguments& arguments = {});
    template <std::convertible_to<TextArgument>... Args>
    std::string getText(std::string_view key, const Args&... args) {
        return getText(key, TextArguments{TextArgument(args)...});
    }

    /// Whether `getText` would give more than blanks.
    bool hasText(std::string_view key);
    /// Fills any text's placeholders and evaluates its bracket expressions.
    std::string parseText(std::string_view text, const TextArguments& arguments) const { return fill(text, arguments); }
    template <std::convertible_to<TextArgument>... Args>
    std::string parseText(std::string_view text, const Args&... args) const {
        return fill(text, TextArguments{TextArgument(args)...});
    }

    using TextTemplates::disposeAllMath;
    using TextTemplates::setConstant;
    using TextTemplates::setFunction;
    using TextTemplates::unsetConstant;
    using TextTemplates::unsetFunction;
    void disposeAllBundles() { _bundlesByLocales.clear(); }

    /// Adds every file, or none if one fails, and completes either way. A load replaces a pending one, which then never
    /// completes.
    void loadJSONTextFileBundle(const std::vector<std::string>& urls, const Languages& localeIDs,
                                Callback<> completeHandler, Callback<const LCLProgress&> progressHandler = {});
    void loadJSONTextFile(const std::string& url, const std::string& localeID, Callback<> completeHandler,
                          Callback<const LCLProgress&> progressHandler = {});

private:
    using Bundle = std::unordered_map<std::string, std::string>;

    Locale();

    std::string chooseLanguage() const;
    LocalCacheLoader& localCacheLoader();
    void addTexts(const std::string& localeID, const Json& texts);
    std::optional<std::string> find(const std::string& localeID, std::string_view key) const;

    std::map<std::string, Bundle> _bundlesByLocales;
    Languages _applicationSupportedLanguagesSorted;
    Languages _applicationPreferredLanguages;
    std::optional<std::string> _fallbackLanguage;
    std::optional<std::string> _language;
    Languages _oddLanguages;
    Ref<LocalCacheLoader> _localCacheLoader;
};

} // namespace velkaro
