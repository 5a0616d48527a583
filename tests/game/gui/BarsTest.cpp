/*
 * Shows the header and the footer on a test stage with a player's savegame behind them, then
 * changes the savegame, raises backend events and taps buttons. What the bars display is read from
 * the display tree, and where a tap leads is read from a screen manager that records tags. A
 * savegame edited in place reaches a bar that is already shown through savegameUpdated().
 */
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/gui/KTBadge.h"
#include "game/gui/KTFooter.h"
#include "game/gui/KTHeader.h"
#include "library/nubrix/ServiceRequest.h"
#include "platform/display/FrameClip.h"
#include "platform/text/TextField.h"
#include "platform/ui/Label.h"
#include "support/TestGui.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Texts = std::vector<std::string>;

struct RequestedScreens : ZNGEScreenManager {
    // Keeps the tag and opens nothing, so a tap can be checked without building the screen it asks
    // for.
    void showScreen(const std::string& tag, bool, ValueMap, bool, bool) override { tags.push_back(tag); }

    Texts tags;
};

template <class T> Texts textsIn(const Ref<DisplayObject>& root) {
    Texts texts;
    for (const Ref<T>& shown : findAllIn<T>(root))
        texts.push_back(shown->text());
    return texts;
}

struct BarsTest : testing::Test {
    BarsTest() { ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SCREEN_MANAGER, screens); }

    template <class Bar> Ref<Bar> showBar() {
        auto bar = app.add<Bar>();
        bar->setParams({.textFormatID = "format_3", .height = 78});
        bar->draw();
        bar->show();
        // Lets the entrance animation run out, so tests start with a bar at rest.
        app.advance(0.6);
        return bar;
    }

    TestGui app;
    TestPlayer player{app};
    Ref<RequestedScreens> screens = make<RequestedScreens>();
};

TEST_F(BarsTest, TheHeaderFollowsTheSavegameAndTheBackendCalls) {
    const auto header = showBar<KTHeader>();
    currentSavegame().items.clear();
    currentSavegame().premiumCoins = 250;
    currentSavegame().basicCoins = 100000;
    savegameModel().savegameUpdated();
    // The cleared items give 0 drinks, and 100000 basic coins are shortened to 0.1M.
    EXPECT_EQ(textsIn<Label>(header), (Texts{"0", "250", "0.1M"}));
    const Ref<Texture> empty = uiAssetManager().getTexture(KTHeader::DRINK_EMPTY_TEXTURE);
    EXPECT_TRUE(app.find<Image>([&](Image& image) { return image.texture() == empty; }));

    nubrix().dispatchEventWith(ServiceRequest::ON_LOADING);
    EXPECT_TRUE(isShowing(app.find<FrameClip>()));
    nubrix().dispatchEventWith(ServiceRequest::ON_LOADING_COMPLETE);
    EXPECT_FALSE(isShowing(app.find<FrameClip>()));

    app.tap(header->shopBtn());
    EXPECT_EQ(screens->tags, Texts{"IAPS"});
}

TEST_F(BarsTest, TheFooterCountsPacksAndTakesTapsOnlyOnceItIsBackInPlace) {
    currentSavegame().packets.assign(3, make<ZNGEPacketVO>());
    const auto footer = showBar<KTFooter>();
    EXPECT_EQ(textsIn<TextField>(footer->packsBtn()), Texts{"3"});
    EXPECT_EQ(app.findAll<KTBadge>().size(), 1u);
    currentSavegame().packets.clear();
    savegameModel().savegameUpdated();
    EXPECT_FALSE(app.find<KTBadge>());

    footer->hide();
    app.advance(0.1);
    footer->show();
    // The bar was called back 0.1 seconds into hiding and is still moving, so this tap must be
    // ignored: the tags below hold TEAM and nothing from the packs button.
    app.tap(footer->packsBtn());
    app.advance(0.6);
    app.tap(footer->squadBtn());
    EXPECT_EQ(screens->tags, Texts{"TEAM"});
    EXPECT_NEAR(footer->bounds().bottom(), 1136, 1);
}

} // namespace

} // namespace velkaro
