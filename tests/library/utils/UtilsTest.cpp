/*
 * Compares the results of small helpers for text, hashing, sorting, logging, stored values and
 * time with values written out in full. The cases that draw, wait, log, store or keep time first
 * declare a TestRuntime, so it exists before the objects they make and is destroyed after them.
 * They then move its time on step by step and look at what was called or kept. The debugger's log
 * is shared by all callers, so its case reads the text as one sequence and ends by emptying it.
 */
#include "library/utils/Utils.h"

#include "library/utils/ClassUtils.h"
#include "library/utils/Debugger.h"
#include "library/utils/DictionaryUtils.h"
#include "library/utils/Encode.h"
#include "library/utils/ShareObjectStorage.h"
#include "library/utils/StringUtils.h"
#include "library/utils/VectorUtils.h"
#include "library/utils/time/DeviceDateService.h"
#include "library/utils/time/Timekeeper.h"
#include "platform/display/Sprite.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {
namespace {

using Texts = std::vector<std::string>;

TEST(StringUtilsTest, TakesPathsAndTextsApart) {
    EXPECT_EQ(StringUtils::stringExtension("a.b/c.jpeg", true), "jpeg");
    EXPECT_EQ(StringUtils::stringExtension("c.json5x", true), "");
    EXPECT_EQ(StringUtils::stringByDeletingPathExtension("name."), "name.");
    EXPECT_EQ(StringUtils::replaceExtension("a.b.png", "png", "xml"), "a.b.xml");
    // A slash takes precedence: "a/b\c" is cut at the slash alone, and the backslash separates
    // only in a path without one.
    EXPECT_EQ(StringUtils::getFileNameFromPath("a/b\\c"), "b\\c");
    EXPECT_EQ(StringUtils::getFileNameFromPath("b\\c"), "c");
    // An empty search text matches between characters, not bytes, so the two-byte "ñ" stays whole
    // and nothing is added at either end.
    EXPECT_EQ(StringUtils::replace("año", "", "-"), "a-ñ-o");
    EXPECT_EQ(StringUtils::camelCase("main-menu-2-"), "mainMenu-2-");
    EXPECT_EQ(StringUtils::arrayFromString(StringUtils::StringFromRectangle({1, 2.5, 3, 4})),
              (Texts{"1", "2.5", "3", "4"}));
}

TEST(EncodeTest, HashesATextOneByteACharacter) {
    EXPECT_EQ(Encode::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Encode::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // "é" is the byte E9, not its two UTF-8 bytes; the euro sign, past U+00FF, counts as its UTF-8 bytes.
    EXPECT_EQ(Encode::md5("é"), "3406877694691ddd1dfb0aca54681407");
    EXPECT_EQ(Encode::md5("aé€"), "a46e3dbbe9eeeb8f0c8ad8fc12f6e96c");
    // Unlike md5, base64 takes the letter as its UTF-8 bytes C3 A9.
    EXPECT_EQ(Encode::base64FromString("é"), "w6k=");
}

TEST(CollectionUtilsTest, ConvertAndSort) {
    EXPECT_EQ(DictionaryUtils::dictionaryFromObject(Json::parse(R"({"a":null,"b":[1,null]})")).dump(),
              R"({"a":{},"b":[1,{}]})");

    const Texts names{"bb", "C", "a"};
    EXPECT_EQ(VectorUtils::sortOn(names, std::identity(), {.caseInsensitive = true}), (Texts{"a", "bb", "C"}));
    const auto size = [](const std::string& name) { return name.size(); };
    EXPECT_EQ(VectorUtils::sortOn(names, size, {.descending = true}), names);
    // "C" and "a" share the size 1, and with unique set a repeated key empties the whole result
    // instead of dropping one name.
    EXPECT_TRUE(VectorUtils::sortOn(names, size, {.unique = true}).empty());
}

TEST(UtilsTest, RandomIntegersIncludeBothBoundsInEitherOrder) {
    TestRuntime app;
    std::set<int> drawn;
    // With five possible values, 200 fair draws miss a given one with a chance of 0.8^200, about
    // 4e-20.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(Utils::randomizeInt(2, -2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
}

TEST(UtilsTest, AWaitCallsBackOnceHoweverItEnds) {
    TestRuntime app;
    std::string calls;
    const auto fired = Utils::wait([&] { calls += "a"; }, 100);
    // Stopping a pending wait runs its callback at once, so "b" comes before "a". Stopping one
    // that has already fired adds nothing.
    Utils::stopWait(Utils::wait([&] { calls += "b"; }, 100));
    app.advance(1);
    Utils::stopWait(fired);
    Utils::execute([&](const char* first) { calls += first; }, "c", "dropped");
    EXPECT_EQ(calls, "bac");
}

TEST(DebuggerTest, HeadsEachChangeOfCallerAndClearsOnAPress) {
    struct Panel : Object, DebugStage {
        void showPanel(const std::string& log, int) override { shown = log; }
        void hidePanel() override { shown.reset(); }
        bool hasPanel() const override { return shown.has_value(); }
        std::optional<std::string> shown;
    };
    TestRuntime app;
    const auto panel = make<Panel>();
    const auto caller = make<Timekeeper>();
    EXPECT_EQ(*ClassUtils::getSuperClass(caller.get()), typeid(EventDispatcher));
    Debugger::debug(nullptr, "one");
    Debugger::showLog(panel);
    Debugger::debug(caller.get(), "two");
    Debugger::debug(caller.get(), "three");
    const auto button = make<Sprite>();
    button->setName("play");
    Debugger::debug(button.get(), "four");
    // "one" was logged before the panel existed and has no heading, as its caller is null. "three"
    // has none because its caller is the same as for "two".
    EXPECT_EQ(panel->shown, "\none\n----------------[class Timekeeper]----- --  DEBUGGING:---\ntwo\nthree"
                            "\n----------------[class Sprite]-----play --  DEBUGGING:---\nfour");
    Debugger::onPanelPressed();
    EXPECT_FALSE(panel->hasPanel());
    EXPECT_EQ(Debugger::logText(), "");
}

TEST(ShareObjectStorageTest, SharesOneValueAcrossObjectsAndRuns) {
    TestRuntime app;
    ShareObjectStorage storage("runTimes");
    EXPECT_TRUE(storage.getObject().is_null());
    ShareObjectStorage("runTimes").updateObject(Json::array({"one", 2}));
    app.restart();
    EXPECT_EQ(storage.getObject().dump(), R"(["one",2])");
    storage.clear();
    EXPECT_TRUE(storage.getObject().is_null());
}

TEST(DeviceDateServiceTest, TellsTheTimeOfItsLastUpdate) {
    TestRuntime app;
    const auto service = make<DeviceDateService>();
    EXPECT_EQ(service->updateTimeToString(), "0d 0h 0m 0s");
    app.clock().setUtc(93784500);
    service->update();
    app.advance(5);
    // 93784500 ms is 1 day, 2 hours, 3 minutes and 4.5 seconds, cut to 4. The five seconds since
    // update() do not count.
    EXPECT_EQ(service->updateTimeToString(), "1d 2h 3m 4s");
    service->initialize();
    EXPECT_THROW(service->initialize(), std::logic_error);
    service->reset();
    EXPECT_NO_THROW(service->initialize());
}

TEST(TimekeeperTest, TicksEverySecondAndMakesUpForAStall) {
    TestRuntime app;
    const auto keeper = make<Timekeeper>();
    int ticks = 0;
    keeper->addEventListener(Event::CHANGE, nullptr, [&](Event& event) {
        ++ticks;
        EXPECT_EQ(dynamic_cast<TimekeeperEvent&>(event).time(), runtime().utcNow());
    });
    const auto ticksIn = [&](int steps, double seconds = 0.05) {
        for (ticks = 0; steps > 0; --steps)
            app.leap(seconds);
        return ticks;
    };

    EXPECT_EQ(ticksIn(70), 0);
    keeper->startTicking();
    EXPECT_EQ(ticksIn(10), 0);
    EXPECT_EQ(ticksIn(1), 1);
    // A leap of five seconds owes five ticks, but one step sends only one; the next four steps
    // send the rest.
    EXPECT_EQ(ticksIn(1, 5), 1);
    EXPECT_EQ(ticksIn(4), 4);
    EXPECT_EQ(ticksIn(10), 0);

    keeper->muteEvents();
    const double before = keeper->getValue();
    EXPECT_EQ(ticksIn(40), 0);
    EXPECT_GT(keeper->getValue(), before);
    // Unmuted first, so that the silence afterwards can come only from destroy().
    keeper->unmuteEvents();
    keeper->destroy();
    EXPECT_EQ(ticksIn(40), 0);
}

} // namespace
} // namespace velkaro
