/*
 * Forwards analytics calls by name to a native extension and, in debug mode, logs many of them
 * first. The private call method is the one gate to the context: it drops the call when there is
 * none, so the public methods need no check of their own. Arguments are matched by position, so
 * their order must stay as it is.
 */
#include "framework/extensions/GameAnalyticsExtension.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace velkaro {

void GameAnalyticsExtension::construct() {
    Object::construct();
    const std::string& manufacturer = runtime().device().manufacturer;
    if (text::contains(manufacturer, "iOS") || text::contains(manufacturer, "Android"))
        _context = ExtensionContext::create(CONTEXT_ID);
    if (!_context)
        return trace("Extension not supported");

    // This goes first, before the verbose log setting and anything a caller sends.
    call("initialize");
    if (_debug)
        setEnableVerboseLog();
    _context->addEventListener(ExtensionContext::STATUS, this, [this](Event& event) {
        if (const auto status = event.data().as<ExtensionContext::Status>(); status.isLogLine())
            trace(status.level);
    });
}

void GameAnalyticsExtension::init(Text gameKey, Text secretKey, OptionalText build) {
    // The build is configured before the keys start the service.
    call("configureBuild", {build.value_or(runtime().device().applicationVersion)});
    call("initializeWithGameKey", {gameKey, secretKey});
}

void GameAnalyticsExtension::setBirthYear(int year) {
    trace("setBirthYear", toText(year));
    // The year is sent as a number, so this can't go through set, which sends text.
    call("setBirthYear", {year});
}

void GameAnalyticsExtension::addResourceEventWithFlowType(Text flowType, Text currency, int amount, Text itemType,
                                                          Text itemId) {
    constexpr const char* FUNCTION = "addResourceEventWithFlowType";
    // The log line is written even where there is no context, so in debug mode events can be
    // followed on any device.
    trace(FUNCTION, json::write({{"flowType", flowType},
                                 {"currency", currency},
                                 {"amount", amount},
                                 {"itemType", itemType},
                                 {"itemId", itemId}}));
    call(FUNCTION, {flowType, currency, amount, itemType, itemId});
}

void GameAnalyticsExtension::addProgressionEventWithProgressionStatus(Text status, Text progression01,
                                                                      OptionalText progression02,
                                                                      OptionalText progression03, double score) {
    constexpr const char* FUNCTION = "addProgressionEventWithProgressionStatus";
    trace(FUNCTION, json::write({{"status", status},
                                 {"progression01", progression01},
                                 {"progression02", json::fromText(progression02)},
                                 {"progression03", json::fromText(progression03)},
                                 {"score", score}}));
    ExtensionContext::Arguments arguments{status, progression01, progression02, progression03,
                                          std::isnan(score) ? Value() : Value(score)};
    // Trailing arguments without a value are left off, but a gap before a later value stays, to
    // keep the positions. With only progression02 given, three arguments go out; with only a score
    // added to the two required ones, all five do, two of them empty. The status and progression01
    // are text, so the loop stops there at the latest.
    while (arguments.back().isNone())
        arguments.pop_back();
    call(FUNCTION, arguments);
}

void GameAnalyticsExtension::addBusinessEvent(const BusisnesEventData& data) {
    // These six are common to both platforms. iOS adds the receipt flag and sends seven; Android
    // adds the store and the signature and sends eight. For any other platform the event is
    // dropped without a log line.
    ExtensionContext::Arguments arguments{data.currency, data.amount,   data.itemType,
                                          data.itemId,   data.cartType, data.receipt};
    if (data.platform == BusisnesEventData::IOS)
        arguments.emplace_back(data.autoFetchReceipt);
    else if (data.platform != BusisnesEventData::ANDROID)
        return;
    else if (data.signature.empty())
        return trace("In Android 'signature' is necessary");
    else
        arguments.insert(arguments.end(), {data.store, data.signature});
    call("addBusinessEventWithCurrency", arguments);
}

void GameAnalyticsExtension::addDesignEventWithEventId(Text eventId, double value) {
    constexpr const char* FUNCTION = "addDesignEventWithEventId";
    trace(FUNCTION, json::write({{"eventId", eventId}, {"value", value}}));
    // A value of NaN is sent as 0, so the extension gets a number.
    call(FUNCTION, {eventId, std::isnan(value) ? 0 : value});
}

void GameAnalyticsExtension::call(std::string_view function, const ExtensionContext::Arguments& arguments) {
    if (_context)
        _context->call(function, arguments);
}

void GameAnalyticsExtension::declare(std::string_view function, const Names& names) {
    trace(function, text::join(names, ","));
    // The whole list travels as one argument.
    call(function, {names});
}

void GameAnalyticsExtension::set(std::string_view function, Text value) {
    trace(function, value);
    call(function, {value});
}

void GameAnalyticsExtension::trace(std::string_view line, std::string_view detail) const {
    if (_debug)
        log::debug("GameAnalyticsExtension -> {} {}", line, detail);
}

} // namespace velkaro
