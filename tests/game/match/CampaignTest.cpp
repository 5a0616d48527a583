#include "support/CampaignPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

// The benchmark "campaign" plays all of it, from many seeds.
TEST(Campaign, ASimplePlayerWinsTheFirstActOnWhatItGives) {
    CampaignPlayer player(1);
    EXPECT_EQ(player.winNextChapter().tries, 1);
    CampaignPlayer::Outcome last;
    while (player.actIndex() == 0) {
        last = player.winNextChapter();
        ASSERT_GT(last.tries, 0);
        EXPECT_LE(last.tries, 5);
    }
    EXPECT_GE(last.teamLevel, 5);
}

} // namespace

} // namespace velkaro
