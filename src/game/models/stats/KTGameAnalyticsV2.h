/*
 * Extends the engine's GameAnalytics handler. The protected methods replace or add to steps of the
 * base class, and the private ones are listeners that `initializeListeners` connects to the stats
 * hub.
 */
#pragma once

#include "framework/zngameengine/models/stats/ZNGEGameAnalitycsV2.h"

namespace velkaro {

/// Adds the game's design events and the player's spending tier.
class KTGameAnalyticsV2 : public ZNGEGameAnalitycsV2 {
public:
    using ZNGEGameAnalitycsV2::ZNGEGameAnalitycsV2;

protected:
    Names getCustomDimensions01() const override;
    Names getAvailableResourceCurrencies() const override;
    Names getAvailableResourceItemTypes() const override;
    void initializeListeners() override;
    void onStartGame(Report report) override;
    void onEndGame(Report report) override;
    void onScreenEvent(const ZNGEStatsScreenEvent& event) override;
    // A sink is a resource that the player spends, and a source is one that the player gains.
    ItemData getItemDataForResourceEventWithFlowSink(Report report, const std::string& currency) const override;
    ItemData getItemDataForResourceEventWithFlowSource(Report report, const std::string& currency) const override;

private:
    void onInstall();
    void onStoryStart(Report report);
    void onStoryEnd(Report report);
    void onDailyReward(Report report);
    // Sets the custom dimension, whose values must be among `getCustomDimensions01`.
    void updateSpendingTier();
};

} // namespace velkaro
