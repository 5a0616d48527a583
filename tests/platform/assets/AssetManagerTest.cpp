/*
 * Writes small files into storage, loads them through an asset manager, then checks what can be
 * fetched by name and which pixels the stage shows. The fixture draws and encodes pictures in
 * memory and can slip a text chunk into a PNG to give it a frame or a scale. A test writes its
 * files first and then calls load, which queues the URL, starts the queue and lets the stage
 * settle, after which the getters are asked.
 */
#include "platform/assets/AssetManager.h"

#include "platform/display/Image.h"
#include "platform/runtime/Window.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Xml.h"
#include "support/TestStage.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace velkaro {

namespace {

// The scale of 2 halves the regions' pixels, so run_B with 16 by 8 measures 8 by 4 units. By
// bytes, run_B would sort before run_a; the test expects it after.
constexpr const char* ATLAS = R"(<TextureAtlas scale="2">
    <SubTexture name="run_B" x="0" y="0" width="16" height="8"/>
    <SubTexture name="run_a" x="16" y="0" width="8" height="8"/></TextureAtlas>)";

/// Swaps one file for another and refuses a third.
class ChoosyManager : public AssetManager {
    // An empty optional refuses the file. The byte added to the others does not stop a PNG from
    // decoding, which the lost-context test relies on.
    std::optional<std::string> transformData(std::string bytes, const std::string& url) override {
        return url.ends_with("refused.bin") ? std::nullopt : std::optional(bytes + "!");
    }
    void getAlternativeAsset(const std::string& url, const RawAsset&, Callback<std::string> onComplete) override {
        onComplete(url.ends_with("old.bin") ? "app-storage:/new.bin" : "");
    }
};

class Assets : public testing::Test {
protected:
    explicit Assets(RuntimeOptions options = {}) : app(std::move(options)) {}

    static void write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(runtime().files().write(FileSystem::STORAGE + path, bytes));
    }

    /// An orange picture of 32 by 16 pixels.
    static std::string picture(bool jpeg = false) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xFFFF8000);
        std::string bytes(4096, '\0');
        SDL_RWops* stream = SDL_RWFromMem(bytes.data(), countOf(bytes));
        // The zero after the stream keeps SDL_image from closing it, since its position is read
        // next to learn how many of the 4096 bytes were used.
        jpeg ? IMG_SaveJPG_RW(surface, stream, 0, 95) : IMG_SavePNG_RW(surface, stream, 0);
        bytes.resize(SDL_RWtell(stream));
        SDL_RWclose(stream);
        SDL_FreeSurface(surface);
        return bytes;
    }

    /// The PNG with a "frame" text chunk after its header.
    static std::string framed(const std::string& png, std::string_view frame) { return noted(png, "frame", frame); }

    /// The PNG with a text chunk after its header.
    static std::string noted(const std::string& png, std::string_view keyword, std::string_view text) {
        // A PNG chunk's checksum covers type and data, so both are joined here; its length counts
        // the data alone, hence the 4 taken off below. The keyword "scale" with "2" makes 11 bytes
        // and a length of 7.
        const std::string chunk = "tEXt" + std::string(keyword) + std::string(1, '\0') + std::string(text);
        // CRC-32 starts with all bits set and is inverted when written.
        std::uint32_t crc = 0xFFFFFFFF;
        for (const unsigned char byte : chunk) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
        const auto bigEndian = [](std::uint32_t number) {
            return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                               static_cast<char>(number >> 8), static_cast<char>(number)};
        };
        // Eight bytes of signature and 25 of the IHDR chunk: length 4, type 4, data 13, checksum
        // 4. IHDR must stay first, so the text goes right behind it.
        constexpr std::size_t HEADER_END = 33;
        return png.substr(0, HEADER_END) + bigEndian(countOf(chunk) - 4) + chunk + bigEndian(~crc) +
               png.substr(HEADER_END);
    }

    void load(const std::string& url) {
        ratios.clear();
        assets->enqueue(url);
        assets->loadQueue([this](double ratio) { ratios.push_back(ratio); });
        // Progress must not be reported from inside loadQueue. Once settled, the ratios must not
        // have gone back, and 1 must have come exactly once, even for bad files or a missing
        // folder.
        EXPECT_TRUE(ratios.empty());
        app.settle();
        EXPECT_TRUE(std::ranges::is_sorted(ratios));
        EXPECT_EQ(std::ranges::count(ratios, 1), 1);
    }

    TestStage app;
    Ref<AssetManager> assets = make<AssetManager>();
    std::vector<double> ratios;
};

TEST_F(Assets, LoadsEveryKindBeneathAFolder) {
    write("pack/sheet.png", picture());
    write("pack/sheet.xml", ATLAS);
    write("pack/deep/photo.JPG", picture(true));
    write("pack/spark.png", picture());
    write("pack/spark.pex", "<particleEmitterConfig/>");
    write("pack/rules.json", R"({"lives": 3})");
    write("pack/bundle.zip", "PK");
    load("app-storage:/pack");

    EXPECT_THAT(assets->getTextures("run_"),
                testing::ElementsAre(assets->getTexture("run_a"), assets->getTexture("run_B")));
    EXPECT_EQ(assets->getTexture("run_B")->size(), (Size{8, 4}));
    EXPECT_EQ(assets->getTexture("spark")->size(), (Size{32, 16}));
    EXPECT_FALSE(assets->getTexture("run_b"));
    EXPECT_EQ(assets->getXml("spark")->name, "particleEmitterConfig");
    EXPECT_EQ(json::integer(*assets->getObject("rules"), "lives"), 3);
    EXPECT_EQ(*assets->getByteArray("bundle"), "PK");

    app.add<Image>(assets->getTexture("run_B"));
    app.add<Image>(assets->getTexture("photo"))->setX(100);
    EXPECT_EQ(app.pixel({4, 2}), 0xFF8000U);
    EXPECT_TRUE(isNear(app.pixel({110, 5}), 0xFF8000));
    assets->purge();
    EXPECT_EQ(app.pixel({4, 2}), 0U);
}

TEST_F(Assets, APictureCutOutOfALargerOneTakesBackItsSizeAndShowsItsPixelsInPlace) {
    // An offset of -8 -4 puts the 32 by 16 pixels at 8, 4 within a whole of 64 by 32. In wrong.png
    // they would reach from 40 to 72 in a width of 64, so that frame is dropped.
    write("pack/cut.png", framed(picture(), "-8 -4 64 32"));
    // The pixels kept would stick out of the whole.
    write("pack/wrong.png", framed(picture(), "-40 0 64 32"));
    load("app-storage:/pack");
    EXPECT_EQ(assets->getTexture("cut")->size(), (Size{64, 32}));
    EXPECT_EQ(assets->getTexture("wrong")->size(), (Size{32, 16}));

    // At double scale the pixels cover 16 to 80 across and 8 to 40 down, so the points lie just
    // inside and outside two corners.
    app.add<Image>(assets->getTexture("cut"))->setScale(2);
    for (const auto& [point, colour] :
         {std::pair{Point{14, 6}, 0U}, {Point{17, 9}, 0xFF8000U}, {Point{78, 38}, 0xFF8000U}, {Point{81, 41}, 0U}})
        EXPECT_EQ(app.pixel(point), colour) << point.x << ", " << point.y;
}

TEST_F(Assets, NamesEachBadFileAndGoesOn) {
    // Byte 16 of a PNG is the highest byte of its width, so huge.png claims 2130706464 pixels
    // across instead of 32. The picture outside.png is whole, but its description below asks for a
    // region from 30 to 39.
    const std::vector<std::pair<std::string, std::string>> bad{{"cut.png", picture().substr(0, 60)},
                                                               {"cut.jpg", picture(true).substr(0, 400)},
                                                               {"huge.png", picture().replace(16, 1, "\x7F")},
                                                               {"empty.gif", ""},
                                                               {"noise.mp3", "noise"},
                                                               {"open.pex", "<a>"},
                                                               {"open.json", "{"},
                                                               {"outside.png", picture()}};
    for (const auto& [name, bytes] : bad)
        write("pack/" + name, bytes);
    write("pack/outside.xml", R"(<TextureAtlas><SubTexture name="far" x="30" width="9" height="9"/></TextureAtlas>)");
    write("pack/sound.png", picture());
    load("app-storage:/pack");

    for (const auto& [name, bytes] : bad)
        EXPECT_TRUE(app.log().contains("IO error: app-storage:/pack/" + name)) << name;
    // This one is sound.png; the failed atlas may leave neither its picture nor its region.
    EXPECT_EQ(assets->getTextures("").size(), 1U);
    load("app-storage:/missing");
}

TEST_F(Assets, ASubclassTransformsRefusesAndReplaces) {
    assets = make<ChoosyManager>();
    write("pack/old.bin", "old");
    write("pack/refused.bin", "refused");
    write("new.bin", "new");
    load("app-storage:/pack");
    // The asset keeps the name of the file asked for, and the replacement's bytes pass through
    // transformData too, hence the mark.
    EXPECT_EQ(*assets->getByteArray("old"), "new!");
    EXPECT_FALSE(assets->getByteArray("refused"));
}

TEST_F(Assets, ALostContextReadsPicturesAgainAndKeepsOnlyWhatNoFileHolds) {
    write("read/spark.png", picture());
    write("transformed/glow.png", picture());
    load("app-storage:/read");
    const Ref<AssetManager> reading = assets;
    assets = make<ChoosyManager>();
    load("app-storage:/transformed");
    app.add<Image>(reading->getTexture("spark"));
    app.add<Image>(assets->getTexture("glow"))->setX(100);
    const auto expectShown = [&](Color spark, Color glow) {
        EXPECT_EQ(app.pixel({4, 2}), spark);
        EXPECT_EQ(app.pixel({104, 2}), glow);
    };
    expectShown(0xFF8000, 0xFF8000);
    app.stage().handleContextLoss();
    expectShown(0xFF8000, 0xFF8000);

    // The picture whose bytes were transformed kept them; the other is read from its file, and goes with it.
    ASSERT_TRUE(runtime().files().remove("app-storage:/read"));
    ASSERT_TRUE(runtime().files().remove("app-storage:/transformed"));
    app.stage().handleContextLoss();
    expectShown(0, 0xFF8000);
}

/// In a window of a pixel to the unit.
class AssetsInAWindow : public Assets {
protected:
    AssetsInAWindow()
        : Assets({.device = {.screenSize = {640, 960}},
                  .window = std::make_shared<Window>(WindowOptions{.size = Size{640, 960}, .offscreen = true})}) {
        app.stage();
    }
};

// Fine pictures are decoded halved; where an atlas's description gives another scale than its picture, the
// description's holds, also after a lost context.
TEST_F(AssetsInAWindow, AnAtlasTakesTheScaleOfItsDescription) {
    const std::string coarse = R"(<TextureAtlas scale="1"><SubTexture name="coarse" x="0" y="0" width="32" height="16"/>
        </TextureAtlas>)";
    const std::string fine = R"(<TextureAtlas scale="2"><SubTexture name="fine" x="0" y="0" width="32" height="16"/>
        </TextureAtlas>)";
    // With no description, photo goes by its own note: 32 by 16 pixels at scale 2 make 16 by 8
    // units. For coarse the atlas's 1 overrides the note's 2, and fine has the atlas's 2 alone.
    write("pack/photo.png", noted(picture(), "scale", "2"));
    write("pack/coarse.png", noted(picture(), "scale", "2"));
    write("pack/coarse.xml", coarse);
    write("pack/fine.png", picture());
    write("pack/fine.xml", fine);
    load("app-storage:/pack");
    EXPECT_EQ(assets->getTexture("photo")->size(), (Size{16, 8}));
    EXPECT_EQ(assets->getTexture("coarse")->size(), (Size{32, 16}));
    EXPECT_EQ(assets->getTexture("fine")->size(), (Size{16, 8}));

    app.add<Image>(assets->getTexture("photo"));
    app.add<Image>(assets->getTexture("coarse"))->setX(100);
    app.add<Image>(assets->getTexture("fine"))->setX(200);
    // The first round checks the pictures as loaded, the second checks them after one lost
    // context.
    for (int loss = 0; loss < 2; ++loss) {
        for (const auto& [point, colour] : {std::pair{Point{15, 7}, 0xFF8000U},
                                            {Point{17, 7}, 0U},
                                            {Point{131, 15}, 0xFF8000U},
                                            {Point{215, 7}, 0xFF8000U},
                                            {Point{217, 7}, 0U}})
            EXPECT_EQ(app.pixel(point), colour) << point.x << ", " << point.y;
        app.stage().handleContextLoss();
    }
}

TEST_F(Assets, LoadsEndInOrderAndAPurgeSilencesThem) {
    write("slow.png", picture());
    assets->enqueue("app-storage:/slow.png");
    assets->loadQueue([] { ADD_FAILURE(); });
    runtime().step();
    assets->purge();
    app.settle();

    bool sawTexture = false;
    assets->enqueue("app-storage:/slow.png");
    assets->loadQueue({});
    // The second load must wait for the first, or its last report would come before the texture
    // exists. Each report overwrites the flag, so the last one decides.
    assets->loadQueue([&] { sawTexture = static_cast<bool>(assets->getTexture("slow")); });
    app.settle();
    EXPECT_TRUE(sawTexture);
}

} // namespace

} // namespace velkaro
