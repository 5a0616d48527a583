#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/KTScreenController.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/Quad.h"
#include "support/Journey.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A leaving screen's view is taken down as its exit begins, and a still picture of it fades in its place.

/// Pieces that lie apart, each with what the picture must keep: a filter, a mask, a text.
class PiecesView final : public KTScreenView {
protected:
    void initializeUIComponents(Callback<> onComplete) override {
        place(make<Quad>(200, 150, 0xD03020), {40, 200});
        const auto glowing = place(make<Quad>(160, 110, 0x3080E0), {380, 220});
        glowing->setFilter(make<GlowFilter>(0xFFE040, 0.8, 2));
        const auto blurred = place(make<Quad>(200, 150, 0x30C060), {40, 450});
        blurred->setFilter(make<BlurFilter>(1.5, 1.5));
        const auto masked = place(make<MaskedSprite>(make<Quad>(90, 90)), {380, 450});
        masked->addChild(make<Quad>(200, 150, 0xE0E0E0));
        addText(*this, KTTextFormatConstants::FORMAT_ID_27, {40, 700, 560, 80}, "Velkaro");
        onComplete();
    }

private:
    template <class T> Ref<T> place(Ref<T> piece, Point at) {
        piece->setPosition(at);
        addChild(piece);
        return piece;
    }
};

template <bool AsPicture> struct PiecesScreen final : KTScreenController {
    PiecesScreen() { tag = AsPicture ? "PICTURE" : "VIEW"; }
    Ref<ZNGEScreenView> createView() override { return make<PiecesView>(); }
    bool exitsAsPicture() const override { return AsPicture; }
};

/// A texture's page, which only textures see.
struct PageOf : Texture {
    using Texture::page;
};

struct Plain final : KTScreenController {
    Plain() { tag = "PLAIN"; }
};

struct Saving final : KTScreenController {
    Saving() {
        tag = "SAVING";
        needsUpdateSavegameOnExit = true;
    }
};

class ScreenChange : public testing::Test {
protected:
    ScreenChange() {
        game.prepare();
        game.enterMainMenu();
        screenManager().addScreen<PiecesScreen<true>>("PICTURE");
        screenManager().addScreen<PiecesScreen<false>>("VIEW");
        screenManager().addScreen<Plain>("PLAIN");
        screenManager().addScreen<Saving>("SAVING");
    }

    /// The frame halfway through the fade of the screen `tag` as it leaves for a plain one.
    Bitmap halfwayOut(const std::string& tag) {
        game.show(tag);
        game.screenshot();
        screenManager().showScreen("PLAIN", false, {}, false, false);
        game.advance(0.15);
        Bitmap frame = game.screenshot();
        game.waitForScreen("PLAIN");
        return frame;
    }

    Journey game;
};

TEST_F(ScreenChange, TheLeavingPictureFadesAsItsViewWould) {
    const Bitmap view = halfwayOut("VIEW");
    const Bitmap picture = halfwayOut("PICTURE");
    ASSERT_EQ(view.pixels.size(), picture.pixels.size());
    int differing = 0;
    for (std::size_t index = 0; index < view.pixels.size(); ++index)
        differing += !isNear(view.pixels[index], picture.pixels[index], 1);
    EXPECT_EQ(differing, 0);
    // Halfway: neither gone nor whole.
    const Color red = picture.at(140, 275);
    EXPECT_GT(red >> 16 & 0xFF, 0x30);
    EXPECT_LT(red >> 16 & 0xFF, 0xC0);
}

// The picture is kept on the card alone: a lost context leaves the rest of the fade clear, and the change goes on.
TEST_F(ScreenChange, ALostContextClearsTheFadeAndTheChangeGoesOn) {
    game.show("PICTURE");
    game.screenshot();
    screenManager().showScreen("PLAIN", false, {}, false, false);
    game.advance(0.05);
    game.stage().handleContextLoss();
    game.advance(0.05);
    const Color fading = game.screenshot().at(140, 275);
    game.waitForScreen("PLAIN");
    EXPECT_TRUE(isNear(fading, game.screenshot().at(140, 275), 1));
}

// The view is gone at once, but the screen has left only when its picture has faded.
TEST_F(ScreenChange, ASaveThatFailsOnTheWayOutFailsTheChangeOnceTheFadeIsOver) {
    game.show("SAVING");
    game.backend().fail("savegames/update");
    screenManager().showScreen("PLAIN");
    game.advance(0.2);
    EXPECT_EQ(screenManager().newScreen()->tag, "PLAIN");
    game.advance(0.2);
    EXPECT_NE(screenManager().newScreen()->tag, "PLAIN");
    // The failed call leaves the player where they were.
    game.waitForScreen("SAVING");
}

TEST_F(ScreenChange, TheLeavingScreensTexturesAreFreedBeforeTheNextOneComes) {
    game.show(KTScreenTags::EVENTS_MAIN);
    game.screenshot();
    const auto view = game.find<ZNGEScreenView>();
    std::vector<std::weak_ptr<TexturePage>> pages;
    for (const Ref<Texture>& texture : view->assetManager()->getTextures(""))
        pages.push_back((*texture.*&PageOf::page)());
    ASSERT_GT(pages.size(), 3U);

    const Ref<Sprite> layer(view->parent());
    screenManager().showScreen(ZNGEScreensTags::MAIN_MENU);
    game.advanceWithoutWaiting(TestRuntime::FRAME);
    EXPECT_TRUE(std::all_of(pages.begin(), pages.end(), [](const auto& page) { return page.expired(); }));
    ASSERT_EQ(layer->numChildren(), 1) << "the next screen is on display already";
    const auto picture = layer->childAt(0).as<Image>();
    ASSERT_TRUE(picture) << "the leaving screen left no picture";
    EXPECT_GT(picture->alpha(), 0.5);
    EXPECT_LT(picture->alpha(), 1);
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

} // namespace
} // namespace velkaro
