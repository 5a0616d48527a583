/*
 * Starts a test runtime with chosen settings and checks what KTConstants and KTQuality derive from
 * them. Platform, quality and stage then change while the runtime lives, so the answers must
 * follow the current state.
 */
#include "game/globals/KTConstants.h"

#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/globals/KTQuality.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(GameConstants, FollowTheSettingsThePlatformAndTheScreen) {
    RuntimeOptions options;
    options.settings.set("VELKARO_SERVER", "https://play.example");
    options.settings.set("VELKARO_ANALYTICS_GAME_KEY_IOS", "apple");
    options.settings.set("VELKARO_ANALYTICS_GAME_KEY_ANDROID", "robot");
    TestRuntime test(options);
    EXPECT_EQ(KTConstants::appConfigURL(), "https://play.example/config_lang.json");
    EXPECT_EQ(KTConstants::GAGameKey(), "apple");
    EXPECT_TRUE(KTQuality::isHigh());

    ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::ANDROID_ID);
    KTQuality::setQuality("ULTRA");
    EXPECT_EQ(KTConstants::GAGameKey(), "robot");
    EXPECT_EQ(KTQuality::quality(), KTQuality::LOW);

    EXPECT_EQ(KTConstants::STAGE_HEIGHT(), 960);
    KTConstants::setStage({1080, 1920});
    // With a stage 640 units wide, 1920 * 640 / 1080 gives 1137.8, and the fraction is dropped.
    EXPECT_EQ(KTConstants::STAGE_HEIGHT(), 1137);
}

} // namespace
} // namespace velkaro
