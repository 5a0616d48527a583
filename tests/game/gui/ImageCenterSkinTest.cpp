/*
 * Checks that a 200 x 40 picture used as a background skin is stretched to the control's width but
 * keeps its own height.
 */
#include "game/gui/ImageCenterSkin.h"

#include "platform/display/Quad.h"
#include "platform/ui/LayoutGroup.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

TEST(ImageCenterSkinTest, StretchesAlongOneAxisAndCentresOnTheOtherBehindAControl) {
    TestStage app;
    const auto picture = make<Quad>(200, 40);
    const auto row = app.add<LayoutGroup>();
    row->setBackground(make<ImageCenterSkin>(picture, false, true));
    row->setWidth(640);
    row->setHeight(100);
    row->validate();
    // The picture is centred vertically at (100 - 40) / 2 = 30.
    EXPECT_EQ(picture->stageBounds(), (Rectangle{0, 30, 640, 40}));
}

} // namespace

} // namespace velkaro
