#include "platform/core/Numbers.h"
#include "platform/display/Filters.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/StatisticsPanel.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/DamageAreas.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Resample.h"
#include "platform/render/SharedPages.h"
#include "platform/runtime/Window.h"
#include "platform/text/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollContainer.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <png.h>
#include <random>

namespace velkaro {

namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

struct Sight {
    Point point;
    Color color;
};

void expectSights(TestStage& app, const std::vector<Sight>& sights) {
    for (const auto& [point, color] : sights)
        EXPECT_TRUE(isNear(app.pixel(point), color))
            << fmt::format("({}, {}) is {:06X}, not {:06X}", point.x, point.y, app.pixel(point), color);
}

/// How many levels the colour channels of two pictures of one size lie apart at most, and in how many channels they
/// differ.
std::pair<int, int> channelsApart(const Bitmap& one, const Bitmap& other) {
    int mostApart = 0;
    int differing = 0;
    for (std::size_t index = 0; index < one.pixels.size(); ++index)
        for (int shift = 0; shift < 24; shift += 8) {
            const int apart = std::abs(static_cast<int>(one.pixels[index] >> shift & 0xFF) -
                                       static_cast<int>(other.pixels[index] >> shift & 0xFF));
            mostApart = std::max(mostApart, apart);
            differing += apart > 0;
        }
    return {mostApart, differing};
}

/// 30 units square, at scale 2: a red border 10 wide around a green middle.
Ref<Texture> framedTexture() {
    Bitmap bitmap(60, 60, premultiplied(RED, 1));
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            bitmap.at(x, y) = premultiplied(GREEN, 1);
    return Texture::fromBitmap(bitmap, 2);
}

class Rendering : public testing::Test {
protected:
    explicit Rendering(RuntimeOptions options = {}) : app(std::move(options)) {}

    Ref<Quad> addQuad(const Rectangle& area, Color color) {
        auto quad = app.add<Quad>(area.width, area.height, color);
        quad->setPosition(area.x, area.y);
        return quad;
    }
    void expect(const std::vector<Sight>& sights) { expectSights(app, sights); }

    TestStage app;
};

TEST_F(Rendering, OrdersPlacesBlendsAndClips) {
    addQuad({0, 0, 400, 100}, RED);
    addQuad({0, 0, 100, 100}, BLUE)->setAlpha(0.5);
    addQuad({100, 0, 100, 100}, BLUE)->setBlendMode(BlendMode::Add);
    app.add<Image>(Texture::fromColor(50, 50, GREEN, 0.5))->setBlendMode(BlendMode::None);
    const auto turned = addQuad({300, 300, 100, 20}, GREEN);
    turned->setPivot(10, 10);
    turned->setRotation(PI / 2);
    const auto clipped = app.add<Sprite>();
    clipped->add<Quad>(100, 100, BLUE);
    clipped->setY(500);
    clipped->setClipRect(Rectangle{0, 50, 100, 50});

    expect({{{70, 70}, 0x7F0080},
            {{150, 50}, 0xFF00FF},
            {{20, 20}, 0x008000},
            {{300, 380}, GREEN},
            {{350, 300}, 0},
            {{50, 549}, 0},
            {{50, 550}, BLUE}});
}

// Opaque pictures go unblended: whatever is not quite opaque, at the middle or at an edge that filtering reaches,
// must still let what lies beneath show through.
TEST_F(Rendering, WhatIsNotWhollyOpaqueStillShowsWhatLiesBeneath) {
    addQuad({0, 0, 400, 200}, RED);
    Bitmap holed(40, 40, premultiplied(BLUE, 1));
    holed.at(20, 20) = 0;
    app.add<Image>(Texture::fromBitmap(holed, 1))->setPosition(10, 10);
    Bitmap edged(41, 40, premultiplied(BLUE, 1));
    for (int y = 0; y < 40; ++y)
        edged.at(40, y) = premultiplied(BLUE, 0.5);
    // The translucent column is left off, so that only filtering reaches it; drawn twice as large.
    const auto part = app.add<Image>(Texture::fromBitmap(edged, 1)->part({0, 0, 40, 40}));
    part->setPosition(100, 10);
    part->setScale(2);
    const auto faded = app.add<Image>(Texture::fromBitmap(Bitmap(40, 40, premultiplied(BLUE, 1)), 1));
    faded->setPosition(300, 10);
    faded->setAlpha(0.5);

    expect({{{15, 15}, BLUE}, {{30, 30}, RED}, {{110, 50}, BLUE}, {{320, 30}, 0x7F0080}});
    EXPECT_GT(app.pixel({179, 50}) >> 16 & 0xFF, 0) << "the last pixels are filtered from the translucent column";
}

// A black veil over the whole window darkens what lies beneath as if it were blended over it: folded into the colours
// of the quads and pictures beneath, bounded over added light, which saturates here in green, and blended on top over
// a layer.
TEST_F(Rendering, AVeilDarkensWhatLiesBeneathAndIsFoldedIntoItWhereItCan) {
    constexpr double VEIL = 0.4;
    const auto picture = [](Color color) {
        Bitmap bitmap(64, 64);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.at(x, y) = premultiplied(color, (x + y) / 126.0);
        return Texture::fromBitmap(bitmap, 1);
    };
    const auto shaded = [] { return Renderer::current().tally().shaded; };
    const Size stage{app.stage().stageWidth(), app.stage().stageHeight()};
    addQuad({0, 0, stage.width, stage.height}, 0x40A0E0);
    addQuad({20, 20, 200, 100}, RED)->setAlpha(0.7);
    app.add<Image>(picture(0xF0E0C0))->setPosition(250, 150);
    const auto light = addQuad({100, 60, 200, 100}, 0x208040);
    const auto blurred = addQuad({400, 400, 60, 60}, GREEN);
    const double lightArea = 200 * 100;
    const double windowArea = stage.width * stage.height;
    for (const auto& [beneath, veilCost] :
         {std::pair{"quads and pictures", 0.0}, {"added light", lightArea}, {"a layer", windowArea}}) {
        SCOPED_TRACE(beneath);
        light->setBlendMode(std::string_view(beneath) == "added light" ? BlendMode::Add : BlendMode::Normal);
        blurred->setFilter(std::string_view(beneath) == "a layer" ? make<BlurFilter>(4, 4) : nullptr);
        app.stage().handleContextLoss();
        double before = shaded();
        const Bitmap bare = app.screenshot();
        const double bareCost = shaded() - before;
        const auto veil = addQuad({0, 0, stage.width, stage.height}, Colors::BLACK);
        veil->setAlpha(VEIL);
        app.stage().handleContextLoss();
        before = shaded();
        const Bitmap veiled = app.screenshot();
        const double veiledCost = shaded() - before;
        EXPECT_NEAR(veiledCost, bareCost + veilCost, 1) << "folded, the veil costs nothing but its bound over light";
        int worst = 0;
        for (std::size_t index = 0; index < bare.pixels.size(); ++index)
            for (const int shift : {0, 8, 16}) {
                const double expected = (bare.pixels[index] >> shift & 0xFF) * (1 - VEIL);
                worst = std::max(worst, toInt(std::abs((veiled.pixels[index] >> shift & 0xFF) - expected)));
            }
        EXPECT_LE(worst, 2);
        veil->removeFromParent();
        veil->dispose();
    }
}

TEST_F(Rendering, SlicesKeepTheirBordersAndTrimmedPartsTheirPlace) {
    const auto texture = framedTexture();
    app.add<NineSliceImage>(texture, Rectangle{10, 10, 10, 10})->setSize(100, 100);
    const auto bar = app.add<ThreeSliceImage>(texture, 10, 10);
    bar->setY(200);
    bar->setSize(200, 60);
    const auto trimmed = app.add<Image>(texture->part({10, 10, 10, 10}, Rectangle{-30, -5, 50, 50}));
    trimmed->setY(400);

    EXPECT_EQ(trimmed->width(), 50);
    expect({{{8, 50}, RED},
            {{14, 14}, GREEN},
            {{85, 85}, GREEN},
            {{92, 92}, RED},
            {{18, 230}, RED},
            {{26, 230}, GREEN},
            {{182, 230}, RED},
            {{35, 410}, GREEN},
            {{25, 410}, 0}});
}

TEST_F(Rendering, ColorStepsApplyInOrderToPicturesAndQuads) {
    const auto group = app.add<Sprite>();
    group->add<Image>(Texture::fromColor(50, 50, RED));
    group->add<Quad>(50, 50, RED)->setX(50);
    const auto filter = saturationFilter(-1);
    group->setFilter(filter);
    const auto expectBoth = [&](Color color) { expect({{{25, 25}, color}, {{75, 25}, color}, {{125, 25}, 0}}); };

    expectBoth(0x4C4C4C);
    filter->adjustBrightness(0.2).tint(GREEN);
    expectBoth(0x007F00);
    filter->reset().adjustBrightness(1);
    group->setAlpha(0.5);
    expectBoth(0x808080);
}

// In the window, whose rows run upward, and in a render texture, whose rows run down, each effect where it is.
TEST_F(Rendering, BlurSpreadsAlongItsAxisAndGlowLiesBehind) {
    const auto effectsIn = [](Sprite& parent, Point corner) {
        const auto blurred = parent.add<Quad>(50, 50, RED);
        blurred->setPosition(corner.x, corner.y);
        blurred->setFilter(make<BlurFilter>(3, 0));
        const auto glowing = parent.add<Quad>(50, 50, RED);
        glowing->setPosition(corner.x + 200, corner.y);
        glowing->setFilter(make<GlowFilter>(GREEN));
    };
    effectsIn(app.stage(), {100, 100});
    const auto canvas = make<RenderTexture>(400, 100);
    const auto drawn = make<Sprite>();
    effectsIn(*drawn, {20, 20});
    canvas->draw(drawn);
    app.add<Image>(canvas)->setPosition(80, 480);

    for (const double down : {0, 400}) {
        SCOPED_TRACE(down);
        expect({{{125, 100 + down}, RED},
                {{125, 99 + down}, 0},
                {{80, 125 + down}, 0},
                {{301, 101 + down}, RED},
                {{285, 125 + down}, 0}});
        EXPECT_TRUE(isNear(app.pixel({99, 125 + down}), 0x780000, 16));
        EXPECT_TRUE(isNear(app.pixel({298, 125 + down}), 0x009000, 48));
        EXPECT_TRUE(isNear(app.pixel({325, 151 + down}), 0x009000, 48));
    }
}

// Each layer covers only its effect, and what one large effect took is given back once the effect has gone.
TEST_F(Rendering, ALargeEffectGivesItsMemoryBackAfterItHasGone) {
    const auto large = addQuad({0, 0, 600, 600}, RED);
    large->setFilter(make<BlurFilter>(2, 2));
    const auto small = addQuad({300, 700, 20, 20}, GREEN);
    small->setFilter(make<BlurFilter>(2, 2));
    app.screenshot();
    EXPECT_GE(Renderer::current().layerPixels(), 600 * 600);

    large->removeFromParent();
    for (int frame = 0; frame < 100; ++frame) {
        small->setX(300 + frame % 2);
        app.stage().draw();
    }
    EXPECT_LT(Renderer::current().layerPixels(), 100 * 100);
    small->setX(310);
    expect({{{320, 710}, GREEN}, {{300, 300}, 0}});
}

TEST_F(Rendering, MasksFollowTheirShapeInvertAndNest) {
    addQuad({0, 0, 400, 400}, BLUE);
    const auto shape = make<Image>(Texture::roundedRectangle(100, 100, 60));
    const auto masked = app.add<MaskedSprite>(shape);
    masked->setPosition(50, 50);
    masked->add<Quad>(300, 300, RED);
    expect({{{100, 100}, RED}, {{52, 52}, BLUE}, {{200, 100}, BLUE}});

    shape->setX(100);
    expect({{{100, 100}, BLUE}, {{200, 100}, RED}});

    masked->setInverted(true);
    app.add<MaskedSprite>(make<Quad>(400, 120))->addChild(masked);
    expect({{{100, 100}, RED}, {{200, 100}, BLUE}, {{100, 130}, BLUE}});
}

// A light through a shape of quads side by side, as a button's glow, is drawn in one pass without the layers, pixel for
// pixel as they would give it: at a fraction of a pixel, on whole pixels, half outside the shape, and across its soft
// edge and its slices. A mask of two pages, which goes through the layers, shows what they give.
TEST_F(Rendering, DrawALightThroughItsShapeInOnePassAsTheLayersWould) {
    addQuad({0, 0, 400, 200}, 0x336699);
    Bitmap glow(24, 36);
    for (int y = 0; y < glow.height; ++y)
        for (int x = 0; x < glow.width; ++x)
            glow.at(x, y) = premultiplied(0xFFEEAA, (1 + x % 12 + y % 7) / 20.0);
    const Ref<Texture> lightTexture = Texture::fromBitmap(glow, 2);
    const Ref<Texture> shapeTexture = Texture::roundedRectangle(60, 30, 24);
    const auto shapeOf = [&] {
        const auto shape = make<ThreeSliceImage>(shapeTexture, 14, 32);
        shape->setSize(211, 37.5);
        shape->setY(-3);
        return shape;
    };
    const auto lit = app.add<MaskedSprite>(shapeOf());
    lit->setPosition(60, 40);
    const auto light = lit->add<Image>(lightTexture);
    light->setAlpha(0.6);
    light->setScaleY(1.4);
    light->setVisible(false);
    const Bitmap unlit = app.screenshot();
    light->setVisible(true);
    for (const double lightAt : {-7.25, 5.3, 5.5, 6.0, 33.5, 93.7, 201.3}) {
        light->setX(lightAt);
        lit->setMask(shapeOf());
        int waitsBefore = Renderer::current().tally().waits;
        const Bitmap inOnePass = app.screenshot();
        const int waitsInOnePass = Renderer::current().tally().waits - waitsBefore;

        const auto twoPages = make<Sprite>();
        twoPages->addChild(shapeOf());
        twoPages->add<Image>(Texture::fromBitmap(Bitmap(4, 4)));
        lit->setMask(twoPages);
        waitsBefore = Renderer::current().tally().waits;
        const Bitmap throughLayers = app.screenshot();
        EXPECT_LT(waitsInOnePass, Renderer::current().tally().waits - waitsBefore) << "light at " << lightAt;
        EXPECT_EQ(inOnePass.pixels, throughLayers.pixels) << "light at " << lightAt;
        EXPECT_NE(inOnePass.pixels, unlit.pixels) << "light at " << lightAt;
    }
}

TEST_F(Rendering, ARenderTextureOutlivesWhatWasDrawnAndALostContext) {
    addQuad({0, 0, 100, 100}, BLUE);
    const auto canvas = make<RenderTexture>(60, 60);
    const auto source = make<Image>(framedTexture());
    source->setScale(2);
    canvas->draw(source);
    const auto eraser = make<Quad>(60, 10);
    eraser->setBlendMode(BlendMode::Erase);
    canvas->draw(eraser);
    source->texture()->dispose();
    app.add<Image>(canvas);
    const std::vector<Sight> drawn{{{30, 5}, BLUE}, {{30, 30}, GREEN}, {{30, 55}, RED}};
    expect(drawn);

    app.stage().handleContextLoss();
    expect(drawn);
    canvas->clear();
    expect({{{30, 30}, BLUE}});
}

TEST_F(Rendering, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    // Red and blue columns one pixel wide, an odd number of them.
    Bitmap stripes(63, 64);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.at(x, y) = premultiplied(x % 2 == 0 ? RED : BLUE, 1);
    const auto small = app.add<Image>(Texture::fromPicture({.width = 63, .height = 64, .scale = 2, .pixels = stripes}));
    small->setScale(0.25);
    EXPECT_TRUE(isNear(app.pixel({4, 4}), 0x800080)) << fmt::format("{:06X}", app.pixel({4, 4}));
}

// A picture at its own scale on whole pixels shows each texel as it is, also where a clip cuts it; a copy between
// pixels or stretched mixes neighbouring texels, also in the same run.
TEST_F(Rendering, APictureOnWholePixelsShowsItsTexelsAsTheyAre) {
    Bitmap stripes(16, 16);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.at(x, y) = premultiplied(x % 2 == 0 ? RED : BLUE, 1);
    const auto texture = Texture::fromBitmap(stripes, 1);
    app.add<Image>(texture)->setPosition(10, 10);
    const auto clipped = app.add<Sprite>();
    clipped->add<Image>(texture);
    clipped->setPosition(30, 10);
    clipped->setClipRect(Rectangle{5, 2, 8, 8});
    app.add<Image>(texture)->setPosition(50.5, 10);
    app.add<Image>(texture)->setPosition(70, 10.5);
    const auto stretched = app.add<Image>(texture);
    stretched->setPosition(90, 10);
    stretched->setScaleX(2);

    constexpr Color MIXED = 0x800080;
    for (int x = 0; x < 6; ++x) {
        const Color texel = x % 2 == 0 ? RED : BLUE;
        EXPECT_EQ(app.pixel({10.5 + x, 15.5}), texel) << "column " << x;
        EXPECT_EQ(app.pixel({36.5 + x, 15.5}), texel) << "clipped column " << x;
        EXPECT_TRUE(isNear(app.pixel({55.5 + x, 15.5}), MIXED)) << "between pixels, column " << x;
        EXPECT_EQ(app.pixel({74.5 + x, 15.5}), texel) << "between rows, column " << x;
    }
    // A quarter of the way from a red texel's middle to the blue one's.
    expect({{{91.5, 15.5}, 0xBF0040}});
}

// A picture with an opaque middle and a translucent rim keeps its place between the pictures of its page that it
// covers and that cover it, and lets what lies beneath show through its rim only.
TEST_F(Rendering, APictureWithAnOpaqueMiddleKeepsItsPlaceAmongThoseOfItsPage) {
    // On the left, green with a translucent blue rim a quarter of its width; on the right, opaque blue.
    Bitmap both(320, 160, premultiplied(BLUE, 1));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            both.at(x, y) =
                std::min({x, y, 159 - x, 159 - y}) < 40 ? premultiplied(BLUE, 0.5) : premultiplied(GREEN, 1);
    const auto page = Texture::fromBitmap(both, 1);
    addQuad({0, 0, 400, 400}, RED);
    app.add<Image>(page->part({160, 0, 160, 160}));
    app.add<Image>(page->part({0, 0, 160, 160}))->setPosition(60, 60);
    app.add<Image>(page->part({160, 0, 160, 160}))->setPosition(150, 150);

    constexpr Color HALF_BLUE_ON_RED = 0x7F0080;
    expect({{{110.5, 110.5}, GREEN},
            {{145.5, 145.5}, GREEN},
            {{155.5, 155.5}, BLUE},
            {{170.5, 80.5}, HALF_BLUE_ON_RED},
            {{70.5, 70.5}, BLUE},
            {{215.5, 100.5}, HALF_BLUE_ON_RED}});
}

// A picture whose texels are empty in places is drawn as the parts of it that show something, upright or turned, with
// normal or added light, and fewer pixels are shaded. Upright, it shows the very same pixels; turned, every pixel that
// it shows is drawn once, from texture coordinates that only rounding sets apart.
TEST_F(Rendering, APictureLeavesOutWhereItsTexelsAreEmptyAndShowsTheSame) {
    // A ring of light, empty around it and in its middle, with a line of ink down its left edge on the second.
    Bitmap ring(256, 256, 0);
    for (int y = 0; y < ring.height; ++y)
        for (int x = 0; x < ring.width; ++x)
            if (const double distance = std::hypot(x + 0.5 - 128, y + 0.5 - 128); distance >= 24 && distance < 64)
                ring.at(x, y) = premultiplied(0x40C0FF, (distance - 24) / 40);
    Bitmap edged = ring;
    for (int y = 120; y < 136; ++y)
        edged.at(0, y) = premultiplied(GREEN, 1);
    const auto texture = Texture::fromBitmap(ring, 1);
    const auto edgedTexture = Texture::fromBitmap(edged, 1);
    addQuad({0, 0, 640, 960}, 0x402010);
    struct Placing {
        Point position;
        double scale;
        double rotation;
        BlendMode mode;
        bool isEdged = false;
    };
    Renderer& renderer = Renderer::current();
    const auto drawnWhole = [&](bool leavesOutEmptyCells) {
        renderer.leavesOutEmptyCells = leavesOutEmptyCells;
        app.stage().handleContextLoss();
        const double shadedBefore = renderer.tally().shaded;
        Bitmap picture = app.screenshot();
        return std::pair{std::move(picture), renderer.tally().shaded - shadedBefore};
    };
    for (const bool isTurned : {false, true}) {
        std::vector<Ref<Image>> images;
        for (const auto& [position, scale, rotation, mode, isEdged] :
             isTurned ? std::vector<Placing>{{{420, 80}, 1, 0.5, BlendMode::Add},
                                             {{300, 700}, 0.85, 2.2, BlendMode::Normal},
                                             {{150, 500}, 1.5, 2, BlendMode::Add, true}}
                      : std::vector<Placing>{{{10.25, 20.5}, 1.25, 0, BlendMode::Normal},
                                             // the left edge just past a pixel's centre
                                             {{100.5004, 300}, 1.5, 0, BlendMode::Add, true},
                                             {{320.5, 700}, 0.8, 0, BlendMode::Normal}}) {
            const auto image = app.add<Image>(isEdged ? edgedTexture : texture);
            image->setPosition(position.x, position.y);
            image->setScale(scale);
            image->setRotation(rotation);
            image->setBlendMode(mode);
            image->setAlpha(0.8);
            images.push_back(image);
        }
        const auto [whole, shadedWhole] = drawnWhole(false);
        const auto [parted, shadedParted] = drawnWhole(true);
        const char* const what = isTurned ? "turned" : "upright";
        EXPECT_LT(shadedParted, shadedWhole - 20000) << what;
        if (!isTurned) {
            EXPECT_TRUE(whole.pixels == parted.pixels) << what;
        }
        const auto [mostApart, differing] = channelsApart(whole, parted);
        EXPECT_LE(mostApart, 1) << what;
        EXPECT_LT(differing, 200) << what;
        for (const auto& image : images)
            image->removeFromParent();
    }
}

// Where the driver draws in spans, pages and targets hold their bytes blue first, and the runs that show their texels
// as they are take a program that it draws so: the window shows what it shows without, to within a level where quads
// blend, with pictures opaque and faded, turned, drawn small from mipmaps, glowing and in a render texture. Drawn as
// for a driver that is not a software one, it shows what it shows without spans.
TEST_F(Rendering, WhatIsDrawnInSpansShowsWhatItShowsWithout) {
    addQuad({0, 0, 640, 960}, 0x203040);
    app.add<Image>(framedTexture())->setPosition(10, 10);
    Bitmap colours(48, 16);
    for (int y = 0; y < colours.height; ++y)
        for (int x = 0; x < colours.width; ++x)
            colours.at(x, y) = premultiplied(std::array{RED, GREEN, BLUE}[x / 16], y < 8 ? 1 : 0.6);
    const auto texture = Texture::fromBitmap(colours, 1);
    app.add<Image>(texture)->setPosition(100, 10);
    const auto tinted = app.add<Image>(texture);
    tinted->setPosition(100, 40);
    tinted->setAlpha(0.7);
    const auto turned = app.add<Image>(texture);
    turned->setPosition(200, 40);
    turned->setRotation(0.3);
    const auto small = app.add<Image>(Texture::fromPicture({.width = 48, .height = 16, .scale = 2, .pixels = colours}));
    small->setPosition(300, 10);
    small->setScale(0.25);
    const auto glowing = app.add<Image>(texture);
    glowing->setPosition(100, 120);
    glowing->setFilter(make<GlowFilter>(GREEN));
    const auto canvas = make<RenderTexture>(100, 40);
    canvas->draw(make<Image>(texture));
    app.add<Image>(canvas)->setPosition(300, 120);

    Renderer& renderer = Renderer::current();
    const auto drawn = [&](bool inSpans, bool forSoftware = true) {
        renderer.drawsInSpans = inSpans;
        renderer.drawsForSoftware = forSoftware;
        app.stage().handleContextLoss();
        return app.screenshot();
    };
    const Bitmap general = drawn(true, false);
    const Bitmap without = drawn(false);
    const Bitmap with = drawn(true);
    EXPECT_LE(channelsApart(with, without).first, 1);
    EXPECT_TRUE(general.pixels == without.pixels);
    expect({{{15, 15}, RED},
            {{25, 25}, GREEN},
            {{104, 14}, RED},
            {{120, 14}, GREEN},
            {{140, 14}, BLUE},
            {{304, 124}, RED},
            {{340, 124}, BLUE}});
}

// Where one opaque picture fades in over another at the same place, as a backdrop that gives way to the next page's,
// the two are mixed before they are drawn: at every level the window shows the very bytes that the driver's blend
// gives, in the tiles drawn in spans and in one that a filtered picture keeps on the driver's general way, and the
// faded picture's pixels are not shaded again. Pictures that show their texels as they are are mixed as they are;
// scaled ones, as they are drawn into the window, filtered.
TEST_F(Rendering, APictureFadedInOverAnotherShowsWhatTheDriversBlendGives) {
    std::mt19937 random(7);
    const auto noise = [&] {
        Bitmap pixels(320, 320);
        for (std::uint32_t& pixel : pixels.pixels)
            pixel = 0xFF000000 | (random() & 0xFFFFFF);
        return Texture::fromBitmap(pixels, 1);
    };
    const auto under = app.add<Image>(noise());
    under->setPosition(10, 20);
    const auto faded = app.add<Image>(noise());
    faded->setPosition(10, 20);
    app.add<Image>(framedTexture())->setPosition(200.5, 200.25);

    Renderer& renderer = Renderer::current();
    // A frame after the first, in which the pictures were read.
    const auto drawn = [&](bool mixes, int level) {
        renderer.mixesCrossfades = mixes;
        app.stage().handleContextLoss();
        faded->setAlpha((level + 1) / 255.0);
        app.screenshot();
        faded->setAlpha(level / 255.0);
        const double before = renderer.tally().shaded;
        Bitmap shot = app.screenshot();
        return std::pair{std::move(shot), renderer.tally().shaded - before};
    };
    // 0.84375 draws the 320 texels on 270 pixels, 0.85 on 272. At the first two levels, the driver rounds some products
    // of its blend down from half a level, and at the last some of those of the faded picture.
    for (const auto& [scaleX, scaleY] : {std::pair{1.0, 1.0}, {0.84375, 0.85}, {1.5, 1.5}}) {
        for (const auto& image : {under, faded}) {
            image->setScaleX(scaleX);
            image->setScaleY(scaleY);
        }
        const double area = 320 * scaleX * 320 * scaleY;
        for (const int level : {2, 64, 128, 253}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", level, scaleX, scaleY));
            const auto [blended, blendedShaded] = drawn(false, level);
            const auto [mixed, mixedShaded] = drawn(true, level);
            EXPECT_TRUE(mixed.pixels == blended.pixels) << channelsApart(mixed, blended).second << " channels differ";
            EXPECT_LT(mixedShaded, blendedShaded - area / 2);
        }
    }
}

// The last picture to join is faded, and its run is drawn with each quad's own colour: the opaque ones unblended in one
// call, the faded one in another.
TEST_F(Rendering, RunsJoinPastWhatTheyDoNotTouch) {
    const auto green = Texture::fromPainter(4, 4, 1, [] { return Bitmap(4, 4, premultiplied(GREEN, 1)); });
    for (const double x : {0, 100, 200}) {
        addQuad({x, 0, 50, 50}, RED);
        const auto image = app.add<Image>(green);
        image->setPosition(x + 10, 10);
        image->setAlpha(x == 200 ? 0.5 : 1);
    }
    constexpr Color HALF_GREEN_ON_RED = 0x808000;
    expect({{{12, 12}, GREEN}, {{112, 12}, GREEN}, {{212, 12}, HALF_GREEN_ON_RED}, {{230, 30}, RED}});
    EXPECT_EQ(app.stage().drawCalls(), 1 + 2);

    addQuad({100, 0, 50, 50}, RED);
    expect({{{112, 12}, RED}, {{212, 12}, HALF_GREEN_ON_RED}});
}

TEST_F(Rendering, DrawsOnlyWhatChangedInOneCallForOnePage) {
    int paintings = 0;
    const auto page = Texture::fromPainter(4, 4, 1, [&] { return Bitmap(4, 4, premultiplied(RED, ++paintings)); });
    const auto group = app.add<Sprite>();
    for (int index = 0; index < 100; ++index)
        group->add<Image>(page->part({0, 0, 2, 2}))->setX(index);
    const auto hidden = group->add<Sprite>();
    hidden->setVisible(false);
    app.advance(1);
    EXPECT_EQ(paintings, 0);

    expect({{{50, 1}, RED}});
    EXPECT_EQ(app.stage().drawCalls(), 1);
    group->setX(0);
    hidden->add<Quad>(10, 10, GREEN)->setY(20);
    EXPECT_FALSE(app.stage().needsFrame());
    EXPECT_FALSE(app.stage().draw());

    hidden->setVisible(true);
    expect({{{5, 25}, GREEN}});
    page->dispose();
    expect({{{50, 1}, 0}});
    EXPECT_EQ(paintings, 1);
}

TEST_F(Rendering, TextsShareAPageThatGivesBackWhatTheyLeave) {
    // Solid blocks, so that the middle of each is all ink.
    const std::array colors{RED, GREEN, BLUE, RED, GREEN};
    std::vector<Ref<TextField>> texts;
    for (const Color color : colors) {
        texts.push_back(app.add<TextField>(50, 50, "\u2588", TextStyle{.fontSize = 40, .color = color}));
        texts.back()->setX(60 * countOf(texts));
    }
    const auto blockAt = [&](int index) { return texts[index]->x() + 10; };
    const auto expectBlocks = [&](const std::vector<Color>& expected) {
        for (int index = 0; index < countOf(expected); ++index)
            expect({{{blockAt(index), 25}, expected[index]}});
        // None where the frame draws only beside the texts.
        EXPECT_LE(app.stage().drawCalls(), 1);
    };
    expectBlocks({RED, GREEN, BLUE, RED, GREEN});

    // Each change paints only the text that changed, in a place that another change gives back.
    for (int round = 0; round < 100; ++round) {
        texts[1]->setColor(round % 2 == 0 ? BLUE : RED);
        texts[1]->setText(round % 3 == 0 ? "\u2588\u2588" : "\u2588");
        app.stage().draw();
    }
    texts[2]->dispose();
    expectBlocks({RED, RED, 0, RED, GREEN});
    app.stage().handleContextLoss();
    expectBlocks({RED, RED, 0, RED, GREEN});

    // What a render texture has drawn stays, although another text takes the place of the one it drew.
    const auto canvas = make<RenderTexture>(50, 50);
    canvas->drawUnplaced(texts[3]);
    texts[3]->dispose();
    texts[4]->setColor(BLUE);
    app.add<Image>(canvas)->setY(100);
    expect({{{10, 125}, RED}, {{blockAt(4), 25}, BLUE}});
    app.stage().handleContextLoss();
    expect({{{10, 125}, RED}, {{blockAt(4), 25}, BLUE}});
}

// The card holds only the rows of a shared page that its pictures have reached, and an emptied page starts small again.
// Growing, it keeps the pictures that it holds, each painted once.
TEST_F(Rendering, ASharedPageHoldsOnlyTheRowsThatItsPicturesReach) {
    const std::array colors{RED, GREEN, BLUE};
    std::vector<Ref<Image>> images;
    int paintings = 0;
    const auto addImage = [&] {
        const int index = countOf(images);
        const Color color = colors[index % 3];
        images.push_back(app.add<Image>(SharedPages::add(50, 50, 1, [=, &paintings] {
            ++paintings;
            return Bitmap(50, 50, premultiplied(color, 1));
        })));
        const int row = index / 10;
        images.back()->setPosition(60 * (index % 10), 60 * row);
    };
    const auto expectAll = [&] {
        for (int index = 0; index < countOf(images); ++index)
            expect({{{images[index]->x() + 25, images[index]->y() + 25}, colors[index % 3]}});
    };
    constexpr int PAGE_SIDE = 1024;
    addImage();
    expectAll();
    EXPECT_EQ(SharedPages::pixelsOnCard(), PAGE_SIDE * 128);

    // Four shelves of pictures, on the one page.
    while (images.size() < 60)
        addImage();
    expectAll();
    EXPECT_EQ(SharedPages::pixelsOnCard(), PAGE_SIDE * 256);
    EXPECT_EQ(paintings, 60);
    app.stage().handleContextLoss();
    expectAll();
    EXPECT_EQ(app.stage().drawCalls(), 1) << "drawn whole";
    EXPECT_EQ(paintings, 120);

    // Once the frame that drew them is gone too.
    for (const auto& image : images)
        image->dispose();
    images.clear();
    app.screenshot();
    addImage();
    expectAll();
    EXPECT_EQ(SharedPages::pixelsOnCard(), PAGE_SIDE * 128);
}

TEST_F(Rendering, SmallRenderTexturesShareAPageAndMayShowEachOther) {
    const auto canvasOf = [&](Color color, Point at) {
        auto canvas = make<RenderTexture>(40, 40);
        canvas->draw(make<Quad>(40, 40, color));
        app.add<Image>(canvas)->setPosition(at.x, at.y);
        return canvas;
    };
    const std::array canvases{canvasOf(RED, {0, 0}), canvasOf(GREEN, {50, 0}), canvasOf(BLUE, {100, 0})};
    const auto unseen = make<RenderTexture>(40, 40);
    unseen->draw(make<Quad>(40, 40, RED));
    expect({{{20, 20}, RED}, {{70, 20}, GREEN}, {{120, 20}, BLUE}});
    // Each that is seen was drawn into its part of the page once, and the three are shown in one call.
    EXPECT_EQ(app.stage().drawCalls(), 3 + 1);
    app.stage().handleExposure();
    app.stage().draw();
    EXPECT_EQ(app.stage().drawCalls(), 0) << "the window gets the picture as it was kept";

    // The copy is drawn from the page that it lies on.
    const auto copy = make<RenderTexture>(40, 40);
    copy->draw(make<Image>(canvases[0]));
    app.add<Image>(copy)->setY(50);
    canvases[1]->dispose();
    canvasOf(BLUE, {50, 50});
    const std::vector<Sight> drawn{{{20, 70}, RED}, {{70, 20}, 0}, {{70, 70}, BLUE}, {{120, 20}, BLUE}};
    expect(drawn);
    app.stage().handleContextLoss();
    expect(drawn);
}

/// Drawn in a window that keeps its picture, or on a copy of the picture.
class PartialFrames : public Rendering, public testing::WithParamInterface<bool> {
protected:
    PartialFrames() : Rendering(GetParam() ? keptWindow() : RuntimeOptions{}) {}
    explicit PartialFrames(RuntimeOptions options) : Rendering(std::move(options)) {}

    static RuntimeOptions keptWindow(bool movesPixels = false) {
        return {.device = {.screenSize = {640, 960}},
                .window = std::make_shared<Window>(
                    WindowOptions{.size = Size{640, 960}, .offscreen = true, .movesPixels = movesPixels})};
    }

    void scrollListsByMovingWhatTheyShow();

    /// A picture of the whole window, in which no two neighbours have the same colour.
    void addPattern() {
        Bitmap pattern(320, 480);
        for (int y = 0; y < pattern.height; ++y)
            for (int x = 0; x < pattern.width; ++x)
                pattern.at(x, y) = premultiplied(static_cast<Color>(x * 0x010300 + y * 0x000105), 1);
        app.add<Image>(Texture::fromBitmap(pattern, 0.5));
    }

    /// The frame drawn whole, as after a lost context.
    Bitmap wholeFrame() {
        app.stage().handleContextLoss();
        return app.screenshot();
    }

    /// The next frame, and how many pixels the driver shaded for it.
    std::pair<Bitmap, double> shadedFrame() {
        const double shadedBefore = Renderer::current().tally().shaded;
        Bitmap drawn = app.screenshot();
        return {std::move(drawn), Renderer::current().tally().shaded - shadedBefore};
    }

    /// The window as a server that holds the picture `before` shows it once it is sent the last frame, `drawn`: the
    /// areas that the renderer says moved are moved there, then the rest of what it drew is given.
    static Bitmap sentAfter(const Bitmap& before, const Bitmap& drawn) {
        Bitmap sent = before;
        const Renderer& renderer = Renderer::current();
        const std::vector<Rectangle> whole{{0, 0, static_cast<double>(drawn.width), static_cast<double>(drawn.height)}};
        const auto copy = [&](const std::vector<Rectangle>& areas, const Bitmap& from, Point offset) {
            for (const Rectangle& area : areas)
                for (int y = toInt(area.y); y < toInt(area.bottom()); ++y)
                    for (int x = toInt(area.x); x < toInt(area.right()); ++x)
                        sent.at(x, y) = from.at(x - toInt(offset.x), y - toInt(offset.y));
        };
        copy(renderer.drawnAreas() ? *renderer.drawnAreas() : whole, drawn, {});
        if (const MovedPixels* moved = renderer.movedAreas())
            copy(moved->areas, before, moved->offset);
        return sent;
    }

    /// Of the window, by the last frame.
    static double drawnArea() {
        const std::vector<Rectangle>* areas = Renderer::current().drawnAreas();
        if (!areas)
            return 640 * 960;
        double drawn = 0;
        for (const Rectangle& area : *areas)
            drawn += area.width * area.height;
        return drawn;
    }
};

// A frame draws again only where it differs from the last: a changed text, filter and render texture, a moving glow in
// a mask, a moving quad that passes a blur, sparks that come and go in a batch. Every few frames the window is compared
// with a picture that is drawn whole.
TEST_P(PartialFrames, DrawOnlyWhatChangedAndLeaveNothingStale) {
    addPattern();
    addQuad({300, 300, 60, 60}, GREEN)->setFilter(make<BlurFilter>(6, 6));
    const auto label = app.add<TextField>(200, 40, "0");
    label->setPosition(400, 40);
    const auto lit = app.add<MaskedSprite>(make<Quad>(120, 40));
    lit->setPosition(80, 600);
    lit->add<Quad>(120, 40, BLUE);
    const auto light = lit->add<Quad>(20, 40, 0xFFFFFF);
    light->setAlpha(0.6);
    const auto mover = addQuad({0, 320, 24, 24}, RED);
    mover->setPivot(12, 12);
    const auto filter = saturationFilter(-1);
    const auto tinted = app.add<Image>(Texture::fromColor(40, 40, RED));
    tinted->setPosition(500, 700);
    tinted->setFilter(filter);
    const auto canvas = make<RenderTexture>(40, 40);
    canvas->draw(make<Quad>(40, 40, GREEN));
    app.add<Image>(canvas)->setPosition(500, 800);
    const auto sparks = app.add<Sprite>();
    sparks->add<Quad>(8, 8, RED)->setPosition(560, 100);

    const Window* window = runtime().window();
    EXPECT_EQ(window && window->keepsPicture(), GetParam());
    wholeFrame();
    for (int frame = 1; frame <= 12; ++frame) {
        mover->setPosition(frame * 40, 330 + frame % 2 * 5);
        mover->setRotation(frame * 0.4);
        light->setX(frame * 10 % 120);
        if (frame % 4 == 0)
            label->setText(std::to_string(frame));
        if (frame == 5) {
            filter->adjustBrightness(0.5);
            canvas->draw(make<Quad>(20, 20, BLUE));
        }
        if (frame == 7 || frame == 8)
            sparks->add<Quad>(8, 8, RED)->setPosition(560 + frame * 10, 110);
        if (frame == 10) {
            const Ref<DisplayObject> spark = sparks->children()[1];
            spark->removeFromParent();
            spark->dispose();
        }
        const Bitmap drawn = app.screenshot();
        EXPECT_LT(Renderer::current().drawnShare(), 0.25) << "frame " << frame;
        if (frame % 3 != 0)
            continue;
        const Bitmap whole = wholeFrame();
        const auto differing =
            std::mismatch(drawn.pixels.begin(), drawn.pixels.end(), whole.pixels.begin(), whole.pixels.end());
        EXPECT_EQ(differing.first, drawn.pixels.end())
            << "frame " << frame << " differs at pixel " << differing.first - drawn.pixels.begin();
    }
}

// A change over most of the window in one rectangle, as a dragged list's view beneath a title that stands still, is
// drawn there alone; changes as large apart draw the whole window.
TEST_P(PartialFrames, DrawOneLargeChangeAloneAndSeveralAsTheWhole) {
    addPattern();
    const double height = app.stage().stageHeight();
    const auto view = addQuad({0, 100, 640, height - 160}, RED);
    const auto other = addQuad({0, height - 40, 640, 40}, RED);
    wholeFrame();
    for (const bool changesOther : {false, true}) {
        view->setColor(view->color() == RED ? BLUE : RED);
        if (changesOther)
            other->setColor(BLUE);
        const Bitmap drawn = app.screenshot();
        const double share = Renderer::current().drawnShare();
        if (changesOther) {
            EXPECT_EQ(share, 1);
        } else {
            EXPECT_GT(share, 0.75);
            EXPECT_LT(share, 1);
        }
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << share;
    }
}

// Many changes count as the tiles that they touch: drawn alone where they are, in a corner or in two far apart, and
// as the whole frame or the one rectangle around them when they are scattered over most of the screen.
TEST_P(PartialFrames, CountManyChangesAsTheTilesThatTheyTouch) {
    app.add<Image>(Texture::fromColor(400, 400, BLUE));
    constexpr int SIDE = 10;
    std::vector<Ref<Quad>> swarm(std::size_t{SIDE} * SIDE);
    for (int index = 0; index < countOf(swarm); ++index)
        swarm[index] = addQuad({0, 0, 4, 4}, index % 2 ? RED : GREEN);
    // A share of the stage's width and height between neighbours; a split swarm has its second half in the opposite
    // corner.
    const auto placeSwarm = [&](int frame, double spread, bool isSplit) {
        const double width = app.stage().stageWidth();
        const double height = app.stage().stageHeight();
        for (int index = 0; index < countOf(swarm); ++index) {
            const bool isFar = isSplit && index >= countOf(swarm) / 2;
            const int row = (isSplit ? index % (countOf(swarm) / 2) : index) / SIDE;
            const double x = 10 + index % SIDE * spread * width + frame;
            const double y = 10 + row * spread * height;
            swarm[index]->setPosition(isFar ? width - 80 + x : x, isFar ? height - 80 + y : y);
            swarm[index]->setRotation(frame * 0.3);
        }
    };
    int frame = 0;
    placeSwarm(frame, 0.01, false);
    app.screenshot();
    struct Case {
        double spread;
        bool isSplit;
        double mostShare;
    };
    for (const auto& [spread, isSplit, mostShare] : {Case{0.01, false, 0.05},
                                                     {0.01, true, 0.1},
                                                     {0.01, true, 0.1},
                                                     {0.085, false, 0.75},
                                                     {0.1, false, 1},
                                                     {0.1, false, 1}}) {
        placeSwarm(++frame, spread, isSplit);
        const Bitmap drawn = app.screenshot();
        const double share = Renderer::current().drawnShare();
        EXPECT_LE(share, mostShare) << "spread " << spread << (isSplit ? ", split" : "");
        const std::vector<Rectangle>* areas = Renderer::current().drawnAreas();
        if (mostShare < 1)
            EXPECT_LT(share, 1) << "spread " << spread << (isSplit ? ", split" : "");
        else
            EXPECT_TRUE(!areas || areas->size() == 1) << "spread " << spread;
        const Bitmap whole = wholeFrame();
        EXPECT_EQ(drawn.pixels, whole.pixels) << "spread " << spread << (isSplit ? ", split" : "");
    }
}

// What stands still under a moving piece is kept as a picture after a while, and copied where the piece moves instead
// of being drawn again, and the picture takes in what came to rest later: the frames look as those drawn whole, also in
// the frame where what stood still changes.
TEST_P(PartialFrames, KeepAPictureOfWhatStandsStillUnderWhatMoves) {
    addPattern();
    const auto veil = addQuad({0, 0, 640, 960}, BLUE);
    veil->setAlpha(0.5);
    addQuad({200, 200, 300, 300}, GREEN)->setFilter(make<BlurFilter>(6, 6));
    const auto settler = addQuad({0, 100, 40, 40}, GREEN);
    // A picture, so that the quads on either side of it are drawn apart.
    app.add<Image>(Texture::fromColor(640, 960, RED))->setAlpha(0.25);
    const auto mover = addQuad({0, 600, 30, 30}, 0xFFFFFF);

    const auto expectAsWhole = [&](const Bitmap& drawn, int frame) {
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "frame " << frame;
    };
    wholeFrame();
    for (int frame = 1; frame <= 30; ++frame) {
        mover->setPosition(frame * 20, 600 + frame % 3 * 10);
        if (frame <= 12)
            settler->setX(frame * 30);
        if (frame == 28)
            veil->setAlpha(0.3);
        const auto [drawn, shaded] = shadedFrame();
        const double changed = drawnArea();
        if (frame == 26) {
            EXPECT_LT(shaded, 2 * changed) << "a copy of the kept picture and the moving piece";
            expectAsWhole(drawn, frame);
        }
        if (frame == 28) {
            EXPECT_GT(shaded, 3.5 * changed) << "the changed veil and all the rest are drawn";
            expectAsWhole(drawn, frame);
        }
    }
}

// A pixel that the software driver filters from four texels costs it up to twice one that shows its texel as it is, as
// the kept picture's copy does: so a backdrop drawn larger than its page is kept under a piece that moves, while at its
// page's scale it is drawn again where the piece moves. The frames look as those drawn whole either way.
TEST_P(PartialFrames, KeepABackdropThatIsFilteredUnderWhatMoves) {
    Bitmap pattern(640, 960);
    for (int y = 0; y < pattern.height; ++y)
        for (int x = 0; x < pattern.width; ++x)
            pattern.at(x, y) = premultiplied(static_cast<Color>(x * 0x010300 + y * 0x000105), 1);
    std::map<double, double> quadsAtScale;
    for (const double scale : {1.0, 1.25}) {
        const auto backdrop = app.add<Image>(Texture::fromBitmap(pattern, 1));
        backdrop->setScale(scale);
        const auto mover = addQuad({0, 600, 30, 30}, 0xFFFFFF);
        wholeFrame();
        for (int frame = 1; frame <= 20; ++frame) {
            mover->setPosition(frame * 20, 600 + frame % 3 * 10);
            const double quadsBefore = Renderer::current().tally().quads;
            const Bitmap drawn = app.screenshot();
            quadsAtScale[scale] = Renderer::current().tally().quads - quadsBefore;
            if (frame == 20) {
                EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "at scale " << scale;
            }
        }
        backdrop->removeFromParent();
        mover->removeFromParent();
    }
    EXPECT_LT(quadsAtScale[1.25], quadsAtScale[1.0]) << "only the moving piece is drawn over the copy";
}

// When a command of a kept picture that has saved what it cost changes, the commands before it, which stood still all
// that while, are kept again at once instead of being drawn under what moves until they have stood still anew.
TEST_P(PartialFrames, KeepAtOnceWhatStillStandsOfAPictureThatChanged) {
    addPattern();
    for (int veil = 0; veil < 3; ++veil)
        addQuad({0, 0, 640, 960}, BLUE)->setAlpha(0.3);
    // Pictures, so that the quads on either side of each are drawn apart.
    app.add<Image>(Texture::fromColor(640, 960, GREEN))->setAlpha(0.25);
    const auto settler = addQuad({0, 100, 40, 40}, GREEN);
    app.add<Image>(Texture::fromColor(640, 960, RED))->setAlpha(0.25);
    // Large enough for the picture to save what it costs within a few frames.
    const auto mover = addQuad({0, 600, 300, 200}, 0xFFFFFF);

    wholeFrame();
    for (int frame = 1; frame <= 31; ++frame) {
        mover->setPosition(frame * 10, 600 + frame % 3 * 10);
        if (frame == 30)
            settler->setX(300);
        const auto [drawn, shaded] = shadedFrame();
        if (frame == 29 || frame == 31) {
            EXPECT_LT(shaded, 4 * drawnArea()) << "frame " << frame << ": a copy, the red picture and the moving piece";
        }
        // Drawing whole starts the picture anew, so only at the end.
        if (frame == 31) {
            EXPECT_EQ(drawn.pixels, wholeFrame().pixels);
        }
    }
}

// What stands still between pieces that move, as cards under the figures that sway on them, is kept in the picture once
// nothing else is drawn beneath it, and copied where they move. Where a piece drawn before it moves beneath it, that
// rectangle is drawn whole. The frames look as those drawn whole.
TEST_P(PartialFrames, KeepAPictureOfWhatStandsStillBetweenWhatMoves) {
    addPattern();
    const auto below = addQuad({0, 700, 40, 40}, RED);
    for (int card = 0; card < 2; ++card) {
        const auto image = app.add<Image>(Texture::fromColor(300, 300, GREEN));
        image->setPosition(100, 100);
        image->setAlpha(0.5);
    }
    const auto above = addQuad({100, 100, 30, 30}, 0xFFFFFF);

    wholeFrame();
    for (int frame = 1; frame <= 150; ++frame) {
        above->setPosition(100 + frame % 5 * 20, 100 + frame % 7 * 20);
        below->setX(frame % 2 * 100);
        if (frame == 145)
            below->setPosition(150, 150);
        const auto [drawn, shaded] = shadedFrame();
        if (frame == 79 || frame == 144) {
            EXPECT_LT(shaded, 2 * drawnArea()) << "frame " << frame << ": a copy and the moving pieces";
        }
        if (frame == 145) {
            EXPECT_GT(shaded, 2 * drawnArea()) << "beneath the cards, all is drawn";
        }
        // Drawing whole starts the picture anew.
        if (frame == 79 || frame == 145) {
            EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "frame " << frame;
        }
    }
}

// A popup's veil over added light that moves is folded, and only the light's old and new places are drawn again, with
// the bound that keeps what saturates there as dark as the veil would: the frames look as those drawn whole.
TEST_P(PartialFrames, FoldAVeilOverMovingLightAndLeaveNothingStale) {
    addPattern();
    const auto light = addQuad({0, 200, 120, 80}, 0xC0C0C0);
    light->setBlendMode(BlendMode::Add);
    addQuad({0, 0, 640, 960}, Colors::BLACK)->setAlpha(0.4);
    wholeFrame();
    for (int frame = 1; frame <= 6; ++frame) {
        light->setPosition(frame * 50, 200 + frame % 2 * 7);
        const auto [drawn, shaded] = shadedFrame();
        EXPECT_LT(Renderer::current().drawnShare(), 0.1) << "frame " << frame;
        EXPECT_LE(shaded, 3 * drawnArea()) << "frame " << frame << ": the pattern, the light and its bound, no veil";
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "frame " << frame;
    }
}

// A piece that moves under an opaque one that stands still is drawn again only where it shows beside it; a translucent
// cover, a turned one or one that moves itself hides nothing.
TEST_P(PartialFrames, DrawNothingAgainUnderWhatHidesIt) {
    const auto mover = addQuad({100, 100, 40, 40}, GREEN);
    const auto cover = app.add<Image>(Texture::fromColor(200, 200, BLUE));
    cover->setPosition(50, 50);
    wholeFrame();
    app.screenshot();
    struct Step {
        const char* what;
        Point moverAt;
        std::function<void()> change;
        double leastDrawn;
        double mostDrawn;
    };
    const auto nothing = [] {};
    for (const auto& [what, moverAt, change, leastDrawn, mostDrawn] : std::vector<Step>{
             {"under the cover", {120, 110}, nothing, 0, 0},
             {"half out of it", {230, 110}, nothing, 1, 42 * 42},
             {"as the cover fades", {120, 110}, [&] { cover->setAlpha(0.99); }, 1, 220 * 220},
             {"under a translucent cover", {130, 120}, nothing, 40 * 40, 100 * 100},
             {"as the cover turns", {120, 110}, [&] { cover->setAlpha(1), cover->setRotation(0.01); }, 1, 640 * 960},
             {"under a turned cover", {130, 120}, nothing, 40 * 40, 100 * 100},
             {"as the cover is set upright", {120, 110}, [&] { cover->setRotation(0); }, 1, 640 * 960},
             {"under the cover again", {130, 120}, nothing, 0, 0},
         }) {
        mover->setPosition(moverAt.x, moverAt.y);
        change();
        const Bitmap drawn = app.screenshot();
        const double area = drawnArea();
        EXPECT_GE(area, leastDrawn) << what;
        EXPECT_LE(area, mostDrawn) << what;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << what;
        app.screenshot();
    }
}

// What lies beneath the opaque inside of a picture whose rim is not opaque is drawn only beside it, while lights move
// beneath it and a spark over it: each frame shows what it shows drawn whole, and a whole frame shades the pattern and
// the lights only beside the inside.
TEST_P(PartialFrames, DrawWhatLiesBeneathAnOpaqueInsideOnlyBesideIt) {
    addPattern();
    std::vector<Ref<Quad>> lights;
    for (int light = 0; light < 3; ++light) {
        lights.push_back(addQuad({60.0 + light * 20, 80, 420, 360}, 0x404040));
        lights.back()->setBlendMode(BlendMode::Add);
    }
    // 100 texels with a clear rim of 6, at 2.5 pixels each.
    Bitmap framed(100, 100);
    for (int y = 6; y < 94; ++y)
        for (int x = 6; x < 94; ++x)
            framed.at(x, y) = premultiplied(static_cast<Color>(x * 0x020100 + y * 0x000201), 1);
    app.add<Image>(Texture::fromBitmap(framed, 0.4))->setPosition(120, 120);
    const auto spark = addQuad({0, 0, 10, 10}, RED);

    wholeFrame();
    for (int frame = 1; frame <= 6; ++frame) {
        for (std::size_t light = 0; light < lights.size(); ++light)
            lights[light]->setPosition(60.0 + light * 20 + frame * 7, 80 + frame % 2 * 5);
        spark->setPosition(150 + frame * 20, 200);
        const Bitmap drawn = app.screenshot();
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "frame " << frame;
    }
    const auto shadedWhole = [&] {
        app.stage().handleContextLoss();
        return shadedFrame();
    };
    const auto [beside, fewer] = shadedWhole();
    Renderer::current().drawsBesideHiders = false;
    const auto [beneathToo, more] = shadedWhole();
    Renderer::current().drawsBesideHiders = true;
    EXPECT_EQ(beside.pixels, beneathToo.pixels);
    EXPECT_LE(fewer, more - 4 * 180 * 180)
        << "the pattern and three lights, beneath an inside of some 190 pixels square";
}

// A page of a pager that is drawn in its place, as a sheet that hides most of the view, spares what lies beneath the
// sheet while the pages are dragged, and what lies over it is still cut at the view's edges: every frame shows what it
// shows with what lies beneath drawn too, and shades less.
TEST_P(PartialFrames, DrawWhatLiesBeneathAPageDrawnInItsPlaceOnlyBesideItsSheet) {
    addPattern();
    const auto light = addQuad({0, 250, 640, 400}, 0x404040);
    light->setBlendMode(BlendMode::Add);
    const auto pages = app.add<ScrollContainer>();
    pages->setPosition(0, 300);
    pages->setSize(640, 300);
    pages->content().setHorizontalLayout();
    for (int page = 0; page < 3; ++page) {
        const auto sheet = pages->content().add<Sprite>();
        sheet->add<Image>(Texture::fromColor(560, 280, 0x204060 + page * 0x200000))->setPosition(40, 10);
        const auto band = sheet->add<Quad>(100, 500, 0xC08020);
        band->setAlpha(0.5);
        band->setPosition(270, -100);
    }
    wholeFrame();
    app.press({320, 450});
    double fewer = 0;
    double more = 0;
    Point finger{320, 450};
    for (const double step : {-20.0, -13.5, -41.25, -7.0, 30.5}) {
        finger.x += step;
        app.moveTo(finger);
        const auto [drawn, shaded] = shadedFrame();
        Renderer::current().drawsBesideHiders = false;
        app.stage().handleContextLoss();
        const auto [beneathToo, shadedBeneath] = shadedFrame();
        Renderer::current().drawsBesideHiders = true;
        EXPECT_EQ(drawn.pixels, beneathToo.pixels) << "at " << finger.x;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "at " << finger.x;
        app.stage().handleContextLoss();
        fewer += shadedFrame().second;
        more += shadedBeneath;
    }
    app.release();
    EXPECT_LE(fewer, more - 5 * 2 * 450 * 180) << "the pattern and the light beneath most of a sheet";
}

// As a piece comes or goes, the runs around it may join or part, and a layer brings commands of its own: the lists are
// lined up by what they draw, so that only where the piece lies is drawn again.
TEST_P(PartialFrames, DrawOnlyWhereAPieceComesOrGoesThoughTheRunsChange) {
    addPattern();
    const auto red = addQuad({100, 100, 100, 100}, RED);
    // The green quad touches it, and cannot join the red one's run while it shows.
    const auto between = app.add<Image>(Texture::fromColor(60, 60, BLUE));
    between->setPosition(150, 150);
    addQuad({180, 180, 100, 100}, GREEN);
    const auto blurred = addQuad({400, 600, 50, 50}, GREEN);
    blurred->setFilter(make<BlurFilter>(4, 4));
    blurred->setVisible(false);
    wholeFrame();
    app.screenshot();
    struct Step {
        const char* what;
        std::function<void()> change;
        double mostDrawn;
    };
    for (const auto& [what, change, mostDrawn] : std::vector<Step>{
             {"as the piece between goes", [&] { between->setVisible(false); }, 70 * 70},
             {"as it comes back", [&] { between->setVisible(true); }, 70 * 70},
             {"as a blurred piece comes", [&] { blurred->setVisible(true); }, 120 * 120},
             {"as it goes with the piece between", [&] { blurred->setVisible(false), between->setVisible(false); },
              70 * 70 + 120 * 120},
             {"as the red one comes to the front", [&] { app.stage().addChild(red); }, 110 * 110},
         }) {
        change();
        const Bitmap drawn = app.screenshot();
        EXPECT_GT(drawnArea(), 0) << what;
        EXPECT_LE(drawnArea(), mostDrawn) << what;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << what;
        app.screenshot();
    }
}

// A light that sweeps through a mask is drawn again only where it was and is: each pixel of a masked picture comes from
// the same pixel of its two layers, so a step within the mask draws less than the mask, and beside it the light shows
// nothing. Where it was and is lie so close that they are drawn as the one rectangle around them.
TEST_P(PartialFrames, DrawAMaskedPictureAgainOnlyWhereWhatChangesInItShows) {
    addPattern();
    const auto lit = app.add<MaskedSprite>(make<Quad>(120, 40));
    lit->setPosition(80, 600);
    lit->add<Quad>(120, 40, BLUE);
    const auto light = lit->add<Quad>(20, 40, 0xFFFFFF);
    light->setAlpha(0.6);
    light->setX(-70);
    wholeFrame();
    app.screenshot();
    for (const auto& [lightAt, mostDrawn] :
         {std::pair{-60.0, 40.0 * 50}, {10.0, 100.0 * 50}, {30.0, 50.0 * 50}, {240.0, 240.0 * 50}}) {
        light->setX(lightAt);
        const Bitmap drawn = app.screenshot();
        EXPECT_GT(drawnArea(), 0) << "light at " << lightAt;
        EXPECT_LE(drawnArea(), mostDrawn) << "light at " << lightAt;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << "light at " << lightAt;
        app.screenshot();
    }
}

// Changes far apart are drawn in rectangles of their own, one after another into the same picture, which the frame
// thread does not wait for the driver to finish in between: three of them wait no more than one.
TEST_P(PartialFrames, DrawTheRectanglesOfAFrameWithoutWaitingBetweenThem) {
    addPattern();
    const std::vector<Ref<Quad>> movers{addQuad({20, 20, 20, 20}, RED), addQuad({580, 460, 20, 20}, GREEN),
                                        addQuad({300, 900, 20, 20}, BLUE)};
    wholeFrame();
    app.screenshot();
    std::vector<int> waits;
    for (const std::size_t moved : {1, 3}) {
        for (std::size_t index = 0; index < moved; ++index)
            movers[index]->setX(movers[index]->x() + 5);
        const int waitsBefore = Renderer::current().tally().waits;
        const Bitmap drawn = app.screenshot();
        waits.push_back(Renderer::current().tally().waits - waitsBefore);
        ASSERT_NE(Renderer::current().drawnAreas(), nullptr);
        EXPECT_EQ(Renderer::current().drawnAreas()->size(), moved);
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << moved << " moved";
        app.screenshot();
    }
    EXPECT_EQ(waits[1], waits[0]);
}

// A layer that lies wholly outside what a frame draws is left out with all that it holds, so that drawing beside a
// blurred and a masked picture waits for the driver no more than drawing beside nothing.
TEST_P(PartialFrames, LeaveOutTheLayersBesideWhatIsDrawn) {
    addPattern();
    const auto blurred = addQuad({40, 40, 60, 60}, GREEN);
    blurred->setFilter(make<BlurFilter>(6, 6));
    const auto masked = app.add<MaskedSprite>(make<Quad>(120, 40));
    masked->setPosition(40, 800);
    masked->add<Quad>(120, 40, BLUE);
    const auto mover = addQuad({500, 400, 30, 30}, RED);
    wholeFrame();
    app.screenshot();
    std::vector<int> waits;
    for (const bool showsLayers : {true, false, true}) {
        blurred->setVisible(showsLayers);
        masked->setVisible(showsLayers);
        app.screenshot();
        mover->setY(mover->y() + 10);
        const int waitsBefore = Renderer::current().tally().waits;
        const Bitmap drawn = app.screenshot();
        waits.push_back(Renderer::current().tally().waits - waitsBefore);
        EXPECT_LT(drawnArea(), 50 * 50);
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << (showsLayers ? "beside the layers" : "alone");
    }
    EXPECT_EQ(waits[0], waits[1]);
    EXPECT_EQ(waits[2], waits[1]);
}

// Nothing of a masked picture shows beyond what its content covers, so a light that rests beside the shape that it
// sweeps over leaves the layers out of a frame that draws over that shape, which waits for the driver no more than
// without the masked picture; once the light stands in the shape, it shows there.
TEST_P(PartialFrames, LeaveOutAMaskWhoseContentRestsBesideItsShape) {
    addPattern();
    const auto lit = app.add<MaskedSprite>(make<Quad>(120, 40));
    lit->setPosition(80, 600);
    const auto light = lit->add<Quad>(20, 40, 0xFFFFFF);
    light->setAlpha(0.6);
    // What the mover leaves each frame lies within the shape.
    const auto mover = addQuad({100, 610, 20, 20}, RED);
    wholeFrame();
    app.screenshot();
    const auto waitsOver = [&](const char* what) {
        mover->setX(mover->x() + 10);
        const int waitsBefore = Renderer::current().tally().waits;
        Bitmap drawn = app.screenshot();
        const int waits = Renderer::current().tally().waits - waitsBefore;
        EXPECT_LT(drawnArea(), 50 * 50) << what;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << what;
        app.screenshot();
        return std::pair{waits, std::move(drawn)};
    };
    lit->setVisible(false);
    app.screenshot();
    const auto [alone, unlit] = waitsOver("no mask");
    lit->setVisible(true);
    for (const double besideAt : {-20.0, 120.0}) {
        light->setX(besideAt);
        app.screenshot();
        EXPECT_EQ(waitsOver("light beside").first, alone) << "light at " << besideAt;
    }
    // Where the mover leaves, beside where it goes.
    const int shownAt = toInt(mover->x()) + 5;
    light->setX(mover->x() - lit->x());
    app.screenshot();
    const Bitmap shown = waitsOver("light inside").second;
    EXPECT_NE(shown.at(shownAt, 620), unlit.at(shownAt, 620));
}

// Of a batch of quads, only the run between the first and the last that meet a rectangle is drawn there: a row that
// changes at its end, and a grid that changes in its middle, give the driver a few of their quads and not all.
TEST_P(PartialFrames, DrawOfABatchOnlyTheQuadsThatMeetTheRectangle) {
    addPattern();
    std::vector<Ref<Quad>> row;
    for (int index = 0; index < 40; ++index)
        row.push_back(addQuad({10.0 + index * 15, 100, 10, 10}, GREEN));
    std::vector<Ref<Quad>> grid;
    for (int index = 0; index < 100; ++index)
        grid.push_back(addQuad({100.0 + index % 10 * 40, 400.0 + index / 10 * 40, 30, 30}, BLUE));
    wholeFrame();
    app.screenshot();
    for (const auto& [what, moved] : {std::pair{"the row's last", row.back()}, {"the grid's middle", grid[55]}}) {
        moved->setY(moved->y() + 4);
        const double quadsBefore = Renderer::current().tally().quads;
        const Bitmap drawn = app.screenshot();
        EXPECT_LE(Renderer::current().tally().quads - quadsBefore, 12) << what;
        EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << what;
        app.screenshot();
    }
}

/// A row of a list: a card, half of it translucent, with a glowing label and a badge that may turn.
class CardRow : public ItemRenderer {
public:
    Ref<Quad> badge;

protected:
    void commitData() override {
        if (!badge) {
            add<Quad>(300, 64, 0x204060);
            add<Quad>(150, 64, 0xC08020)->setAlpha(0.5);
            _label = add<TextField>(200, 40);
            _label->setPosition(20, 12);
            _label->setFilter(make<GlowFilter>(0xFFFF00, 1, 3));
            badge = add<Quad>(24, 24, 0x40C040);
            badge->setPosition(260, 32);
            badge->setPivot(12, 12);
        }
        setSize(300, 64);
        _label->setText("row " + std::to_string(data().as<int>()));
    }

private:
    Ref<TextField> _label;
};

/// A list of forty cards, one under another, over `area`.
Ref<List> addCardColumn(TestStage& app, const Rectangle& area) {
    const auto column = app.add<List>([] { return make<CardRow>(); });
    column->setPosition(area.x, area.y);
    column->setSize(area.width, area.height);
    column->setVerticalLayout({.gap = 10});
    std::vector<int> rows(40);
    std::iota(rows.begin(), rows.end(), 0);
    column->setItems(rows);
    return column;
}

// While a list moves, its content is kept in a picture of its own, which each frame moves by whole pixels, drawing only
// the band that comes into view and what changes in it; the field beneath shows between its rows, and what moves over
// it is drawn over the copy. Every frame of a column and of a row of pages, dragged both ways by whole and by
// fractional steps, then thrown, looks as the frame drawn whole, in which the scroll's picture is drawn anew, and as
// the frame that draws the content in its place where it lies on whole pixels, which shows the same over what the
// content draws opaque, or over nothing but one translucent sheet; so do pages whose turned light is added over their
// own opaque sky, which crosses the window's edge as they are dragged. The column lies low, where the line at which its
// picture wraps around comes into view as it is dragged up, across rows whose labels glow.
// A window that moves the pixels that only moved itself is given none of them, and then holds what one that is sent
// them does.
void PartialFrames::scrollListsByMovingWhatTheyShow() {
    const bool windowMoves = runtime().window() && runtime().window()->movesPixels();
    addPattern();
    const auto column = addCardColumn(app, {40, 600, 300, 500});
    const auto pages = app.add<ScrollContainer>();
    pages->setPosition(0, 100);
    pages->setSize(640, 260);
    pages->content().setHorizontalLayout();
    for (int page = 0; page < 4; ++page) {
        const auto sheet = pages->content().add<Sprite>();
        sheet->add<Quad>(640, 260, 0x000000)->setAlpha(0.3);
        sheet->add<Quad>(400, 200, 0x603020 + page * 0x102000)->setPosition(120, 30);
        const auto title = sheet->add<TextField>(300, 40, "page " + std::to_string(page));
        title->setPosition(170, 60);
        title->setFilter(make<GlowFilter>(0x00FFFF, 1, 4));
    }
    const auto lit = app.add<ScrollContainer>();
    lit->setPosition(0, 380);
    lit->setSize(640, 200);
    lit->content().setHorizontalLayout();
    for (int page = 0; page < 3; ++page) {
        const auto sheet = lit->content().add<Sprite>();
        sheet->add<Quad>(640, 200, 0x203060 + page * 0x201000);
        const auto glow = sheet->add<Quad>(560, 150, 0x302010);
        glow->setPosition(40, 25);
        glow->setBlendMode(BlendMode::Add);
        const auto light = sheet->add<Quad>(300, 60, 0x806020);
        light->setPosition(180, 40);
        light->setRotation(0.4);
        light->setBlendMode(BlendMode::Add);
    }
    const auto over = addQuad({0, 0, 40, 40}, RED);
    over->setAlpha(0.7);

    struct Drag {
        const char* what;
        Point from;
        Point axis;
    };
    const std::vector<double> steps{-20, -13.5, -30, -7.25, -41, -1, 25, 9.5, 33, 0.5, -12};
    double moved = 0;
    double litMoved = 0;
    int leftOut = 0;
    for (const auto& [what, from, axis] : {Drag{"column", {190, 850}, {0, 1}}, Drag{"pages", {320, 230}, {1, 0}},
                                           Drag{"lit pages", {320, 480}, {1, 0}}}) {
        // Each frame is drawn after those before it, as the player sees it, and then compared.
        for (std::size_t upTo = 0; upTo <= steps.size() + 3; ++upTo) {
            column->stopScrolling();
            column->scrollToPosition({0, 300});
            pages->stopScrolling();
            pages->scrollToPosition({640, 0});
            lit->stopScrolling();
            lit->scrollToPosition({640, 0});
            Bitmap sent = wholeFrame();
            app.press(from);
            Point finger = from;
            Bitmap drawn;
            // A window that keeps its picture is sent each frame as the renderer says, moving what moved.
            const auto frame = [&, what = what] {
                const double framesBefore = Renderer::current().tally().frames;
                drawn = app.screenshot();
                if (Renderer::current().tally().frames == framesBefore || !GetParam())
                    return;
                if (const MovedPixels* movedNow = Renderer::current().movedAreas())
                    for (const Rectangle& area : movedNow->areas)
                        (std::string_view(what) == "lit pages" ? litMoved : moved) += areaOf(area);
                sent = sentAfter(sent, drawn);
                if (windowMoves) {
                    leftOut += sent.pixels != drawn.pixels ? 1 : 0;
                    return;
                }
                const auto differing =
                    std::mismatch(sent.pixels.begin(), sent.pixels.end(), drawn.pixels.begin(), drawn.pixels.end());
                EXPECT_EQ(differing.first, sent.pixels.end())
                    << what << ", frame " << upTo << " is sent otherwise than drawn at pixel "
                    << differing.first - sent.pixels.begin();
            };
            for (std::size_t step = 0; step < std::min(upTo, steps.size()) + 1; ++step) {
                over->setPosition(100 + 13.0 * static_cast<double>(step), 300 + 29.0 * static_cast<double>(step));
                for (const Ref<ItemRenderer>& row : column->renderers())
                    if (row->index() == 9)
                        row.as<CardRow>()->badge->setRotation(0.3 * static_cast<double>(step));
                if (step == steps.size()) {
                    app.release();
                    frame();
                    continue;
                }
                finger = finger + axis * steps[step];
                app.moveTo(finger);
                frame();
            }
            // A throw coasts on for a few frames.
            for (std::size_t coast = steps.size(); coast < upTo; ++coast) {
                app.advance(1.0 / 30);
                frame();
            }
            const Bitmap whole = wholeFrame();
            Renderer::current().keepsScrollPictures = false;
            const Bitmap inPlace = wholeFrame();
            Renderer::current().keepsScrollPictures = true;
            // Content drawn in its place lies where it is, also between pixels.
            const auto isOnWholePixels = [](Point at) { return at.x == std::round(at.x) && at.y == std::round(at.y); };
            const bool liesOnWholePixels = isOnWholePixels(column->scrollPosition()) &&
                                           isOnWholePixels(pages->scrollPosition()) &&
                                           isOnWholePixels(lit->scrollPosition());
            const Bitmap& shown = windowMoves ? sent : drawn;
            for (const auto& [than, other] : {std::pair{"drawn whole", &whole}, {"drawn in place", &inPlace}}) {
                if (other == &inPlace && !liesOnWholePixels)
                    continue;
                const auto differing =
                    std::mismatch(shown.pixels.begin(), shown.pixels.end(), other->pixels.begin(), other->pixels.end());
                EXPECT_EQ(differing.first, shown.pixels.end())
                    << what << ", frame " << upTo << " differs from that " << than << " at pixel "
                    << differing.first - shown.pixels.begin();
            }
            app.release();
        }
    }
    // The column's opaque cards move by the thousands of pixels in a window that keeps its picture.
    EXPECT_EQ(moved > 100'000, GetParam()) << moved;
    // So do the lit pages' skies, which their picture holds with the light over them and moves whole across the
    // window's edge.
    EXPECT_EQ(litMoved > 100'000, GetParam()) << litMoved;
    // Its picture then leaves out what moved, frame after frame.
    EXPECT_EQ(leftOut > 10, windowMoves) << leftOut;
}

TEST_P(PartialFrames, ScrollListsByMovingWhatTheyShow) {
    scrollListsByMovingWhatTheyShow();
}

/// Drawn in a window that moves the pixels that a frame only moved itself, as one sent its picture does.
class MovingWindow : public PartialFrames {
protected:
    MovingWindow() : PartialFrames(keptWindow(true)) {}
};

TEST_P(MovingWindow, ScrollListsByMovingWhatTheyShow) {
    scrollListsByMovingWhatTheyShow();
}

INSTANTIATE_TEST_SUITE_P(Window, MovingWindow, testing::Values(true), [](const auto&) { return "ThatMovesItsPixels"; });

// Within a scroll a corner lies on a grid that a float holds exactly anywhere in the window, so that content moved by
// whole pixels has the very bits that placing it there gives. At a scale other than one a corner may have more
// fractional bits than a float holds: moved below a power of two, where a float holds finer fractions, the corner of
// the frame before keeps its coarser bits and one placed anew does not, so it would count as changed.
TEST(ScrollCorners, MoveByWholePixelsBitForBit) {
    const auto texture = Texture::fromColor(8, 8, GREEN);
    constexpr double SCALE = 27.0 / 32;
    const auto cornersAt = [&](double origin) {
        DrawList list;
        Painter painter(list, {540, 960});
        painter.transform(Matrix::scaling(SCALE, SCALE));
        const Matrix content = Matrix::translation(0, origin / SCALE);
        const std::optional<Painter::Scroll> scroll = painter.beginScroll(&list, {0, 0, 640, 1136}, content);
        painter.transform(content);
        painter.snapToPixels();
        for (int row = 0; row < 40; ++row)
            painter.draw(*texture, Rectangle{10.1, 60.3 + row * 17.17, 100.3, 15.7});
        painter.endScroll(*scroll);
        return list.vertices;
    };
    const std::vector<Vertex> before = cornersAt(0);
    const std::vector<Vertex> after = cornersAt(-10);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t corner = 0; corner < before.size(); ++corner) {
        EXPECT_EQ(static_cast<double>(before[corner].y) - 10, static_cast<double>(after[corner].y)) << corner;
        EXPECT_EQ(before[corner].x, after[corner].x) << corner;
    }
}

// A column of pictures drawn larger than their pages, filtered, costs the software driver enough to be kept in a
// picture while it moves, though its rows overlap only a little: dragged, it draws only the rows that come into view. A
// column whose rows all change as it moves, as a carousel's pages grow toward its middle, would draw its picture again
// whole and copy it too, so after a few frames it is drawn in its place. The frames look as those drawn whole.
TEST_P(PartialFrames, KeepAPictureOfAFilteredColumnWhileItPays) {
    addPattern();
    Bitmap card(150, 32, premultiplied(0x204060, 1));
    for (int x = 0; x < card.width; ++x)
        card.at(x, 0) = premultiplied(0xC08020, 1);
    const auto column = app.add<ScrollContainer>();
    column->setPosition(40, 200);
    column->setSize(300, 700);
    column->content().setVerticalLayout({.gap = -16});
    std::vector<Ref<Image>> rows;
    for (int row = 0; row < 40; ++row) {
        rows.push_back(column->content().add<Image>(Texture::fromBitmap(card, 0.5)));
        rows.back()->setAlpha(0.9);
    }
    for (const bool isCarousel : {false, true}) {
        column->stopScrolling();
        column->scrollToPosition({0, 300});
        wholeFrame();
        app.press({190, 800});
        for (int step = 1; step <= 8; ++step) {
            if (isCarousel)
                for (std::size_t row = 0; row < rows.size(); ++row)
                    rows[row]->setAlpha(0.5 + 0.05 * static_cast<double>((row + step) % 8));
            app.moveTo({190, 800 - 10.0 * step});
            const double quadsBefore = Renderer::current().tally().quads;
            const double pixelsBefore = Renderer::current().tally().pixels;
            const Bitmap drawn = app.screenshot();
            const double quads = Renderer::current().tally().quads - quadsBefore;
            const double pixels = Renderer::current().tally().pixels - pixelsBefore;
            if (step == 8) {
                // Only the rows that come into view, of a picture; of one drawn in its place, nothing but the window.
                if (!isCarousel)
                    EXPECT_LT(quads, 6);
                else
                    EXPECT_LE(pixels, drawnArea());
                EXPECT_EQ(drawn.pixels, wholeFrame().pixels) << (isCarousel ? "carousel" : "column");
            }
        }
        app.release();
    }
}

// Drawn as for a driver that is not a software one, every frame shows what it shows for the software driver, which
// draws some quads in parts, draws beside what hides, and copies the kept and the scrolls' pictures from the nearest
// texel: a list dragged over a still backdrop beneath a swaying picture with an opaque middle and a glow with empty
// cells, then a panel over it all. Such a driver is never waited for and is told of no moved pixels.
TEST_P(PartialFrames, ShowForAnyDriverWhatTheyShowForTheSoftwareOne) {
    addPattern();
    const auto column = addCardColumn(app, {40, 500, 300, 400});
    Bitmap rimmed(160, 160, premultiplied(GREEN, 1));
    Bitmap glow(256, 256, 0);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            if (std::min({x, y, 159 - x, 159 - y}) < 20)
                rimmed.at(x, y) = premultiplied(BLUE, 0.5);
    for (int y = 96; y < 160; ++y)
        for (int x = 96; x < 160; ++x)
            glow.at(x, y) = premultiplied(0x40C0FF, 0.6);
    const auto swaying = app.add<Image>(Texture::fromBitmap(rimmed, 1));
    const auto lit = app.add<Image>(Texture::fromBitmap(glow, 1));
    lit->setBlendMode(BlendMode::Add);
    const auto panel = addQuad({100, 450, 440, 300}, 0x302010);

    Renderer& renderer = Renderer::current();
    std::array<std::vector<Bitmap>, 2> frames;
    for (const bool forSoftware : {true, false}) {
        renderer.drawsForSoftware = forSoftware;
        renderer.drawsInSpans = false;
        panel->setVisible(false);
        column->stopScrolling();
        column->scrollToPosition({0, 300});
        wholeFrame();
        const int waitsBefore = renderer.tally().waits;
        bool isMoved = false;
        app.press({190, 800});
        for (int frame = 0; frame < 30; ++frame) {
            swaying->setPosition(380 + frame % 7 * 3, 100 + frame % 5 * 2);
            lit->setPosition(300, 40 + frame % 4);
            panel->setVisible(frame >= 24);
            if (frame < 20)
                app.moveTo({190, 800 - 12.0 * frame});
            else if (frame == 20)
                app.release();
            frames[forSoftware ? 0 : 1].push_back(app.screenshot());
            isMoved = isMoved || renderer.movedAreas();
        }
        EXPECT_EQ(renderer.tally().waits > waitsBefore, forSoftware);
        EXPECT_EQ(isMoved, forSoftware && GetParam());
    }
    renderer.drawsForSoftware = true;
    renderer.drawsInSpans = true;
    for (std::size_t frame = 0; frame < frames[0].size(); ++frame) {
        const auto differing = std::mismatch(frames[0][frame].pixels.begin(), frames[0][frame].pixels.end(),
                                             frames[1][frame].pixels.begin(), frames[1][frame].pixels.end());
        EXPECT_EQ(differing.first, frames[0][frame].pixels.end())
            << "frame " << frame << " differs at pixel " << differing.first - frames[0][frame].pixels.begin()
            << fmt::format(" {:08X} {:08X}", *differing.first, *differing.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, PartialFrames, testing::Bool(),
                         [](const auto& info) { return info.param ? "ThatKeepsItsPicture" : "ThatDoesNot"; });

TEST(Letterboxing, FitsTheScreenIntoAnotherWindowAndTouchesFollow) {
    TestStage app({.device = {.screenSize = {400, 400}},
                   .window = std::make_shared<Window>(WindowOptions{.size = Size{400, 200}, .offscreen = true})});
    const auto stage = make<Stage>(Size{100, 200}, Rectangle{100, 0, 200, 400});
    stage->add<Quad>(500, 500, RED)->setX(-200);
    const auto corner = stage->add<Quad>(10, 10, GREEN);
    stage->screenLayer().add<Quad>(100, 400, BLUE);

    const Bitmap window = app.screenshot();
    for (const auto& [x, color] : {std::pair{99, Color{0}}, {100, BLUE}, {150, GREEN}, {249, RED}, {250, 0}})
        EXPECT_EQ(window.at(x, 5) & Colors::WHITE, color) << x;

    bool touched = false;
    corner->addEventListener(TouchEvent::TOUCH, corner, [&] { touched = true; });
    stage->handlePointer({PointerInput::Phase::Began, {155, 5}});
    EXPECT_TRUE(touched);
}

// A window of odd sides is drawn in a viewport of its own size, and each texel of a picture drawn at its size still
// lands on a pixel of its own, with no neighbour mixed in.
TEST(OddWindow, ShowsEachTexelOnItsOwnPixel) {
    TestStage app({.device = {.screenSize = {301, 201}},
                   .window = std::make_shared<Window>(WindowOptions{.size = Size{301, 201}, .offscreen = true})});
    Bitmap columns(2, 2);
    for (int y = 0; y < 2; ++y) {
        columns.at(0, y) = premultiplied(RED, 1);
        columns.at(1, y) = premultiplied(GREEN, 1);
    }
    const auto stage = make<Stage>(Size{301, 201}, Rectangle{0, 0, 301, 201});
    stage->add<Image>(Texture::fromBitmap(columns))->setPosition(100, 100);
    const Bitmap window = app.screenshot();
    for (const auto& [x, y, color] : {std::tuple{100, 100, RED}, {101, 100, GREEN}, {100, 101, RED}, {101, 101, GREEN}})
        EXPECT_EQ(window.at(x, y) & Colors::WHITE, color) << x << ", " << y;
}

TEST(Halving, AveragesSquaresOfFourWithTransparencyPastAnOddSide) {
    Bitmap bitmap(3, 1);
    bitmap.pixels = {0xFF102030, 0xFF305070, 0x80402010};
    const Bitmap half = halved(bitmap);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.at(0, 0), 0x80101C28);
    EXPECT_EQ(half.at(1, 0), 0x20100804);
}

// Each kind of PNG, of odd and even sides and with clear and half-clear pixels, decoded halved or shrunk gives what
// halving or shrinking the whole decoded picture gives.
TEST(Halving, DecodingHalvesAndShrinksAsTheWholePictureWould) {
    const auto encode = [](int width, int height, png_uint_32 format, int entries) {
        png_image image{.version = PNG_IMAGE_VERSION,
                        .width = static_cast<png_uint_32>(width),
                        .height = static_cast<png_uint_32>(height),
                        .format = format,
                        .colormap_entries = static_cast<png_uint_32>(entries)};
        const int channels = format & PNG_FORMAT_FLAG_COLORMAP ? 1 : static_cast<int>(PNG_IMAGE_PIXEL_CHANNELS(format));
        std::vector<png_byte> samples(static_cast<std::size_t>(width) * height * channels);
        for (std::size_t index = 0; index < samples.size(); ++index)
            samples[index] = static_cast<png_byte>(entries ? index * 7 % entries : index * 37 % 256);
        // Every fourth entry clear and the others of several alphas.
        std::vector<png_byte> colormap(static_cast<std::size_t>(std::max(entries, 1)) * 4);
        for (std::size_t index = 0; index < colormap.size(); ++index)
            colormap[index] = static_cast<png_byte>(index % 4 == 3 ? index / 4 % 4 * 85 : index * 53 % 256);
        png_alloc_size_t size = 0;
        EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, samples.data(), 0, colormap.data()));
        std::string bytes(size, '\0');
        EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), 0, colormap.data()));
        bytes.resize(size);
        return bytes;
    };
    for (const auto& [format, entries] : {std::pair{PNG_FORMAT_RGBA, 0},
                                          {PNG_FORMAT_BGRA, 0},
                                          {PNG_FORMAT_RGB, 0},
                                          {PNG_FORMAT_GRAY, 0},
                                          {PNG_FORMAT_GA, 0},
                                          {PNG_FORMAT_RGBA_COLORMAP, 200},
                                          {PNG_FORMAT_RGB_COLORMAP, 2}})
        for (const auto& [width, height] : {std::pair{1, 1}, {2, 3}, {7, 5}, {33, 18}}) {
            const std::string png = encode(width, height, format, entries);
            const Bitmap whole = decodePicture(png);
            ASSERT_EQ(whole.width, width);
            for (const int halvings : {1, 2, 3})
                EXPECT_EQ(decodePicture(png, halvings).pixels, halved(whole, halvings).pixels)
                    << format << " in " << width << " by " << height << ", halved " << halvings << " times";
            for (const auto& [columns, rows] : {std::pair{1, 1}, {(width * 2 + 2) / 3, (height * 3 + 3) / 4}})
                EXPECT_EQ(decodePictureShrunk(png, columns, rows).pixels, resampled(whole, columns, rows).pixels)
                    << format << " in " << width << " by " << height << ", shrunk to " << columns << " by " << rows;
        }
    // Its pixels broken, a file that still looks whole gives nothing.
    std::string broken = encode(33, 18, PNG_FORMAT_RGBA, 0);
    broken[broken.size() / 2] ^= 0x55;
    EXPECT_TRUE(decodePicture(broken).pixels.empty());
    EXPECT_TRUE(decodePicture(broken, 1).pixels.empty());
    EXPECT_TRUE(decodePictureShrunk(broken, 20, 10).pixels.empty());
}

/// A run in a window 640 pixels across, which shows a unit as a pixel.
TestStage runInAWindowOf640() {
    return TestStage({.device = {.screenSize = {640, 960}},
                      .window = std::make_shared<Window>(WindowOptions{.size = Size{640, 960}, .offscreen = true})});
}

/// Red columns, then green ones from `firstGreen` on.
Bitmap redThenGreen(int columns, int rows, int firstGreen) {
    Bitmap bitmap(columns, rows, premultiplied(RED, 1));
    for (int y = 0; y < rows; ++y)
        for (int x = firstGreen; x < columns; ++x)
            bitmap.at(x, y) = premultiplied(GREEN, 1);
    return bitmap;
}

// A window that shows a unit as one pixel needs only half of scale-2 art: the parts keep their places and sizes, also
// where an odd side leaves half a pixel over.
TEST(Halving, FineArtKeepsItsSizeAndItsPartsTheirPlaces) {
    TestStage app = runInAWindowOf640();
    app.stage();
    const Bitmap bitmap = redThenGreen(43, 4, 22);
    const Ref<Texture> whole =
        Texture::fromPicture({.width = bitmap.width, .height = bitmap.height, .scale = 2, .pixels = bitmap});
    EXPECT_EQ(whole->size(), (Size{21.5, 2}));

    app.add<Image>(whole->part({11, 0, 10, 2}));
    app.add<Image>(whole->part({0, 0, 11, 2}))->setY(10);
    expectSights(app, {{{0.5, 1}, GREEN}, {{9.5, 1}, GREEN}, {{0.5, 11}, RED}, {{10.5, 11}, RED}, {{11.5, 11}, 0}});
}

// Art with 1.25 to 2 times the pixels that the window shows keeps the window's own instead, with its size and its
// parts' places; it would otherwise be drawn from its own pixels coarsely, or from its first mipmap. Art that halves
// exactly is halved.
TEST(Halving, ArtTooFineForTheWindowIsShrunkToIt) {
    for (const auto& [scale, density, share] : {std::tuple{1.5, 1.0, 2 / 3.0},
                                                {3.0, 1.0, 1 / 3.0},
                                                {2.0, 1.0, 1.0},
                                                {4.0, 1.0, 1.0},
                                                {1.25, 1.0, 0.8},
                                                {1.2, 1.0, 1.0},
                                                {2.0, 1.6875, 1.0}})
        EXPECT_DOUBLE_EQ(Picture::shareFor(scale, density), share) << scale << " at " << density;
    EXPECT_EQ(Picture::shareFor(1.5, std::nullopt), 1);

    TestStage app = runInAWindowOf640();
    app.stage();
    const Bitmap bitmap = redThenGreen(45, 6, 24);
    png_image image{.version = PNG_IMAGE_VERSION, .width = 45, .height = 6, .format = PNG_FORMAT_BGRA};
    png_alloc_size_t size = 0;
    ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, bitmap.pixels.data(), 0, nullptr));
    std::string png(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr));
    png.resize(size);

    std::optional<Picture> picture = Picture::readShrunk(png, true, {}, Picture::shareFor(1.5, 1));
    ASSERT_TRUE(picture);
    picture->scale = 1.5;
    const Ref<Texture> whole = Texture::fromPicture(std::move(*picture));
    EXPECT_EQ(whole->size(), (Size{30, 4}));
    // One pixel a unit, so 30 by 4 of them, without mipmaps.
    EXPECT_DOUBLE_EQ(whole->scale(), 1);

    app.add<Image>(whole->part({16, 0, 14, 4}));
    app.add<Image>(whole->part({0, 0, 16, 4}))->setY(10);
    expectSights(app, {{{0.5, 1}, GREEN}, {{13.5, 3}, GREEN}, {{0.5, 11}, RED}, {{15.5, 13}, RED}, {{16.5, 11}, 0}});
    // After a lost context the pixels come back shrunk alike.
    app.stage().handleContextLoss();
    expectSights(app, {{{13.5, 3}, GREEN}, {{15.5, 13}, RED}, {{16.5, 11}, 0}});
}

TEST(StatisticsPanel, LetsAStillScreenRest) {
    TestStage app({.device = {.screenSize = {640, 960}},
                   .window = std::make_shared<Window>(WindowOptions{.size = Size{640, 960}, .offscreen = true})});
    const auto panel = app.add<StatisticsPanel>();
    // Once the first figures settle, only the memory in use, which other threads move too, may bring a frame. The count
    // of draw calls, which shows the last frame's, may then change with it and in the second after it.
    int restlessFrames = 0;
    bool followsMemory = false;
    for (int second = 0; second < 12; ++second) {
        const std::array<std::string, 3> before = panel->lines();
        app.advance(1);
        const std::array<std::string, 3> after = panel->lines();
        const bool memoryMoved = after[2] != before[2];
        const bool comesOfMemory = after[0] == before[0] && (memoryMoved || (followsMemory && after[1] != before[1]));
        const bool isDrawn = app.stage().draw();
        restlessFrames += isDrawn && second >= 4 && !comesOfMemory ? 1 : 0;
        followsMemory = isDrawn && memoryMoved;
    }
    EXPECT_EQ(restlessFrames, 0);
}

} // namespace

} // namespace velkaro
