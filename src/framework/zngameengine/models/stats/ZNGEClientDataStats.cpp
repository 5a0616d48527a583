/*
 * Keeps running totals of items, coins and play time in the savegame's client part. Hub reports
 * drive the item and coin totals, and a repeating one-second call drives the play time. That call
 * is shared through PlayClock, so a newly started handler replaces the clock of the one before it.
 */
#include "framework/zngameengine/models/stats/ZNGEClientDataStats.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "platform/core/ApplicationState.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

/// Shared by every handler, so that a retried start-up does not count each second twice.
struct PlayClock {
    Ref<DelayedCall> tick;
};

const ZNGEStatsEvent& reportOf(const Event& event) {
    // Casting a reference throws std::bad_cast on a mismatch, so these listeners belong only on
    // types that are sent as ZNGEStatsEvent.
    return dynamic_cast<const ZNGEStatsEvent&>(event);
}

void countItem(const Event& event) {
    ++currentClientData().itemsConsumed[reportOf(event).text("itemId")];
}

Callback<Event&> addCoinsTo(double ZNGEClientDataVO::*total) {
    return [total](const Event& event) { currentClientData().*total += toInt(reportOf(event).number("coins")); };
}

/// The report follows its operation's own save, and the next merged reply would drop a total that was not stored.
void storeTotals() {
    savegameModel().updateSavegame({}, {}, false);
}

} // namespace

void ZNGEClientDataStats::initializeListeners() {
    ZNGEBaseStatHandler::initializeListeners();
    ZNGEStatsManager& hub = statsManager();
    hub.addEventListener(ZNGEStatsEvent::USE_ITEM, this, countItem);
    hub.addEventListener(ZNGEStatsEvent::USE_HARD_COIN, this, addCoinsTo(&ZNGEClientDataVO::totalSpentHardCoin));
    // Subscribed after the addition for the same type, because the save has to include the new
    // total.
    hub.addEventListener(ZNGEStatsEvent::USE_HARD_COIN, this, storeTotals);
    hub.addEventListener(ZNGEStatsEvent::USE_SOFT_COIN, this, addCoinsTo(&ZNGEClientDataVO::totalSpentSoftCoin));
    hub.addEventListener(ZNGEStatsEvent::USE_SOFT_COIN, this, storeTotals);
    hub.addEventListener(ZNGEStatsEvent::RECEIVE_HARD_COIN, this, addCoinsTo(&ZNGEClientDataVO::totalEarnedHardCoin));
    hub.addEventListener(ZNGEStatsEvent::RECEIVE_SOFT_COIN, this, addCoinsTo(&ZNGEClientDataVO::totalEarnedSoftCoin));

    Ref<DelayedCall>& tick = applicationState<PlayClock>().tick;
    // Stops the clock an earlier handler left behind before this one starts its own.
    disposeAndClear(tick);
    // It shows nothing.
    tick = frameClock().repeatCall(this, 1, [this] { countSecond(); });
    tick->ambient();
}

// The handler's own counter leads and the savegame follows, which also restores the seconds if the
// savegame's value is replaced meanwhile. With 100 saved, the first tick only sets the counter to
// 101; the second writes 101 and moves the counter to 102. Ticks without a savegame count nothing.
void ZNGEClientDataStats::countSecond() {
    const auto savegame = findSavegame();
    if (!savegame)
        return;
    int& secondsPlayed = savegame->clientData->secondsPlayed;
    if (_currentSecondsPlayed == 0)
        _currentSecondsPlayed = secondsPlayed;
    else
        secondsPlayed = _currentSecondsPlayed;
    ++_currentSecondsPlayed;
}

} // namespace velkaro
