/*
 * Declares the analytics wrapper and the record it takes for a purchase. The public methods are
 * thin: they hand a function name and its arguments to the private helpers, which log them in
 * debug mode and pass them to the extension. Texts are taken by reference and used within the
 * call.
 */
#pragma once

#include "platform/core/Numbers.h"
#include "platform/services/ExtensionContext.h"

namespace velkaro {

/// One store purchase, for `addBusinessEvent`.
struct BusisnesEventData {
    // The platform is compared with these two exactly, so set it from the constants rather than
    // typing the text.
    static constexpr const char* IOS = "ios";
    /// The blank is part of it.
    static constexpr const char* ANDROID = " android";

    // It decides which of the fields below are sent; an empty one matches neither platform, and
    // the event is dropped.
    std::string platform;
    std::string currency;
    /// In hundredths of the currency's unit.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    // The store and the signature are sent for Android only.
    std::string store = "google_play";
    std::string signature;
    // Sent for iOS only.
    bool autoFetchReceipt = false;
};

/// The game analytics service. Only phones have its extension; anywhere else every call does nothing. The lists are
/// declared first, then comes `init`, and only then events.
class GameAnalyticsExtension final : public Object {
public:
    using Text = const std::string&;
    using Names = std::vector<std::string>;
    using OptionalText = const std::optional<std::string>&;

    static constexpr const char* CONTEXT_ID = "com.tavikgames.gameanalytics";

    // Values for the flow type of a resource event. They are passed on as plain text and are not
    // checked here.
    static constexpr const char* GAResourceFlowTypeSource = "GAResourceFlowTypeSource";
    static constexpr const char* GAResourceFlowTypeSink = "GAResourceFlowTypeSink";
    // Values for the status of a progression event.
    static constexpr const char* GAProgressionStatusStart = "GAProgressionStatusStart";
    static constexpr const char* GAProgressionStatusFail = "GAProgressionStatusFail";
    static constexpr const char* GAProgressionStatusComplete = "GAProgressionStatusComplete";
    // Values for the severity of an error event.
    static constexpr const char* GAErrorSeverityDebug = "GAErrorSeverityDebug";
    static constexpr const char* GAErrorSeverityInfo = "GAErrorSeverityInfo";
    static constexpr const char* GAErrorSeverityWarning = "GAErrorSeverityWarning";
    static constexpr const char* GAErrorSeverityError = "GAErrorSeverityError";
    static constexpr const char* GAErrorSeverityCritical = "GAErrorSeverityCritical";

    // This only stores the flag; the context is opened in construct.
    explicit GameAnalyticsExtension(bool debug = false) : _debug(debug) {}

    void setEnableVerboseLog() { call("setEnabledVerboseLog"); }
    // Unlike the custom dimensions, the currencies and item types go straight to call, so they
    // leave no line in the debug log.
    void configureAvailableResourceCurrencies(const Names& names) {
        call("configureAvailableResourceCurrencies", {names});
    }
    void configureAvailableResourceItemTypes(const Names& names) {
        call("configureAvailableResourceItemTypes", {names});
    }
    void configureAvailableCustomDimensions01(const Names& names) {
        declare("configureAvailableCustomDimensions01", names);
    }
    void configureAvailableCustomDimensions02(const Names& names) {
        declare("configureAvailableCustomDimensions02", names);
    }
    void configureAvailableCustomDimensions03(const Names& names) {
        declare("configureAvailableCustomDimensions03", names);
    }
    /// Without a `build` it sends the application's version.
    void init(Text gameKey, Text secretKey, OptionalText build = {});

    // The setters that use set log the value itself in debug mode, personal details included.
    void setGender(Text gender) { set("setGender", gender); }
    void setBirthYear(int year);
    void setFacebookId(Text id) { set("setFacebookId", id); }
    void setCustomDimension01(Text value) { set("setCustomDimension01", value); }
    void setCustomDimension02(Text value) { set("setCustomDimension02", value); }
    void setCustomDimension03(Text value) { set("setCustomDimension03", value); }

    void addResourceEventWithFlowType(Text flowType, Text currency, int amount, Text itemType, Text itemId);
    // NaN stands for no score, so a score of 0 is a real one and is sent.
    void addProgressionEventWithProgressionStatus(Text status, Text progression01, OptionalText progression02 = {},
                                                  OptionalText progression03 = {}, double score = NOT_A_NUMBER);
    /// A purchase on Android is dropped unless it has a signature.
    void addBusinessEvent(const BusisnesEventData& data);
    void addDesignEventWithEventId(Text eventId, double value);
    // Not logged here, unlike the design, resource and progression events.
    void addErrorEventWithSeverity(Text severity, Text message) {
        call("addErrorEventWithSeverity", {severity, message});
    }

private:
    void construct() override;
    // The default is for functions that take no arguments.
    void call(std::string_view function, const ExtensionContext::Arguments& arguments = {});
    void declare(std::string_view function, const Names& names);
    void set(std::string_view function, Text value);
    void trace(std::string_view line, std::string_view detail = {}) const;

    bool _debug;
    // Null where the extension is not supported.
    Ref<ExtensionContext> _context;
};

} // namespace velkaro
