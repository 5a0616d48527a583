/*
 * Checks how the preloader and the loading overlay draw progress and messages, and that they
 * separate what is set from what is drawn. While the application is deactivated the setters change
 * only the stored values, and activation brings the drawn fields and bar up to date. The helpers
 * therefore read the display tree, while the getters give the stored state.
 */
#include "game/screens/loading/KTLoadingMessage.h"
#include "game/screens/preloader/KTPreloader.h"
#include "platform/display/MaskedSprite.h"
#include "platform/text/TextField.h"
#include "support/TestGui.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class LoadingViews : public testing::Test {
protected:
    /// The texts that the view's fields show, back to front.
    std::vector<std::string> shown(const Ref<DisplayObject>& view) {
        std::vector<std::string> texts;
        for (const auto& field : findAllIn<TextField>(view))
            texts.push_back(field->text());
        return texts;
    }

    // The bar is revealed by a mask, so its visible length is the mask's width. at(0) throws if
    // the view has no masked sprite.
    double barWidth(const Ref<DisplayObject>& view) { return findAllIn<MaskedSprite>(view).at(0)->mask()->width(); }

    TestGui test;
};

TEST_F(LoadingViews, TheBarFillsFromASliverToItsWholeWidth) {
    const auto preloader = test.add<KTPreloader>();
    EXPECT_EQ(barWidth(preloader), 1);
    // The full width is 285 and fractions are cut: 29 percent is 82.65, so 82. Values above 100
    // stop at 285 and those below 0 at the sliver of 1.
    for (const auto& [percent, width] : {std::pair{29, 82}, {100, 285}, {250, 285}, {-5, 1}}) {
        preloader->setProgress(percent);
        EXPECT_EQ(barWidth(preloader), width) << percent;
    }
}

TEST_F(LoadingViews, WhatIsSetInTheBackgroundIsDrawnOnReturn) {
    const auto preloader = test.add<KTPreloader>();
    preloader->setMessage("Velkaro");
    preloader->setProgress(50);
    preloader->setProgressMessage("10%");
    const auto overlay = test.add<KTLoadingMessage>();
    overlay->setMessage("A tip");

    runtime().deactivate();
    EXPECT_TRUE(preloader->isSuspended() && overlay->isSuspended());
    preloader->setMessage("Another tip");
    preloader->setProgress(100);
    preloader->setProgressMessage("40%");
    overlay->setRandomMessage();
    overlay->setProgress(70);
    // Time passes while suspended, to show that no delayed redraw slips through. 50 percent still
    // stands at 142.
    test.advance(1);
    EXPECT_EQ(shown(preloader), (std::vector<std::string>{"Velkaro", "10%"}));
    EXPECT_EQ(barWidth(preloader), 142);
    EXPECT_EQ(shown(overlay), std::vector<std::string>{"A tip"});
    // The getters already return the new values, with progress as a share: 100 percent is 1.0.
    EXPECT_EQ(std::tuple(preloader->message(), preloader->progress(), preloader->progressMessage()),
              std::tuple("Another tip", 1.0, "40%"));

    runtime().activate();
    EXPECT_FALSE(preloader->isSuspended());
    EXPECT_EQ(shown(preloader), (std::vector<std::string>{"Another tip", "40%"}));
    EXPECT_EQ(barWidth(preloader), 285);
    EXPECT_EQ(shown(overlay), std::vector<std::string>{overlay->message()});
    EXPECT_NE(overlay->message(), "A tip");
}

TEST_F(LoadingViews, TheOverlaySaysLoadingUntilATipIsChosen) {
    const auto overlay = test.add<KTLoadingMessage>();
    overlay->setDefaultMessage();
    const std::string loading = overlay->message();
    EXPECT_FALSE(loading.empty());
    overlay->setMessage("Something else");
    // Within 2.1 seconds the loading text replaces the message set by hand, so the default mode
    // keeps rewriting the field.
    test.advance(2.1);
    EXPECT_EQ(shown(overlay), std::vector<std::string>{loading});

    overlay->setRandomMessage();
    const std::string tip = overlay->message();
    EXPECT_NE(tip, loading);
    // Choosing a tip ends that rewriting, and the tip outlasts about two such periods.
    test.advance(4.1);
    EXPECT_EQ(overlay->message(), tip);
}

} // namespace
} // namespace velkaro
