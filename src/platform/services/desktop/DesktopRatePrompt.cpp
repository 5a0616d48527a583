/*
 * Decides from counts and moments kept in a record whether to ask for a rating, and asks in a
 * system dialog. The caller checks `hasMetConditions` itself, since `showDialog` does not, and has
 * to set the prompt before either.
 */
#include "platform/services/desktop/DesktopRatePrompt.h"

#include "platform/core/Date.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/desktop/SystemDialog.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD = "desktop_rate_prompt";
constexpr const char* LAUNCHES = "launches";
constexpr const char* EVENTS = "significantEvents";
constexpr const char* FIRST_LAUNCH_AT = "firstLaunchAt";
constexpr const char* POSTPONED_AT = "postponedAt";
constexpr const char* ANSWERED_AT = "answeredAt";

std::optional<double> stored(const char* key) {
    return json::number(runtime().records().read(RECORD), key);
}

void store(const char* key, double value) {
    runtime().records().writeMember(RECORD, key, value);
}

// A key that was never stored counts as time 0, so a dialog that was never postponed does not have
// to wait out the days before reminding.
double daysSince(const char* key) {
    return (runtime().utcNow() - stored(key).value_or(0)) / date::DAY;
}

} // namespace

Ref<RateService> RateService::makeDefault() {
    return make<DesktopRatePrompt>();
}

void DesktopRatePrompt::setUp(const Application&) {
    // Written once, so that later launches do not start the wait again.
    if (!stored(FIRST_LAUNCH_AT))
        store(FIRST_LAUNCH_AT, runtime().utcNow());
}

void DesktopRatePrompt::countLaunch() {
    store(LAUNCHES, stored(LAUNCHES).value_or(0) + 1);
}

void DesktopRatePrompt::countSignificantEvent() {
    store(EVENTS, stored(EVENTS).value_or(0) + 1);
}

bool DesktopRatePrompt::hasMetConditions() const {
    // One answer ends the asking for good. Counts begin at 0, so a threshold of -1 is met at once,
    // while one of 5 fails at 4 launches and holds at 5.
    return !stored(ANSWERED_AT) && stored(LAUNCHES).value_or(0) >= _prompt.launchesUntilPrompt &&
           stored(EVENTS).value_or(0) >= _prompt.significantEventsUntilPrompt &&
           daysSince(FIRST_LAUNCH_AT) >= _prompt.daysUntilPrompt &&
           daysSince(POSTPONED_AT) >= _prompt.daysBeforeReminding;
}

void DesktopRatePrompt::showDialog() {
    // Rating and declining share a key, and differ only in their notice. Postponing leaves the
    // answer open and restarts the days before reminding.
    const std::vector<SystemDialog::Choice> choices{
        {_prompt.rateLabel, answer(ANSWERED_AT, RATE_CHOSEN)},
        {_prompt.remindLabel, answer(POSTPONED_AT, LATER_CHOSEN)},
        {_prompt.declineLabel, answer(ANSWERED_AT, DECLINED)},
    };
    notifyLater(SystemDialog::show(_prompt.title, {{_prompt.message}}, choices) ? SHOWN : CANCELLED);
}

Callback<> DesktopRatePrompt::answer(const char* key, const char* notice) {
    return guard([this, key, notice] {
        store(key, runtime().utcNow());
        notifyLater(notice);
    });
}

} // namespace velkaro
