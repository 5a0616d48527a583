/*
 * Checks the model registry, the version and date helpers, reflection between records and JSON,
 * and the timing service. Registry and timing tests make a TestRuntime before they touch either.
 * The timing tests share a fixture; those that watch callbacks move virtual time on and compare a
 * string to which callbacks add letters, so one comparison shows which ran, how often and in what
 * order.
 */
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/utils/DateUtil.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/utils/time/ITimeService.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

TEST(ModelRegistry, ReplacesModelsChecksTheirTypeAndNamesAMissingKey) {
    TestRuntime test;
    auto& registry = ZNGEModelContainer::instance();
    try {
        timingService();
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "TimingService model not found");
    }
    // A null model still counts as an entry: the key exists, though getting it gives nothing.
    registry.setModel(ZNGEModelContainerKeys::TIMING_SERVICE, nullptr);
    EXPECT_TRUE(registry.existModel("TimingService"));
    EXPECT_FALSE(registry.getModel("TimingService"));
    // A model of another type under the key makes the typed lookup throw rather than return it.
    registry.setModel(ZNGEModelContainerKeys::TIMING_SERVICE, make<EventDispatcher>());
    EXPECT_THROW(timingService(), std::logic_error);
    EXPECT_THROW(make<ZNGEModelContainer>(), std::logic_error);

    // The dispatcher set above must not outlive a restart.
    test.restart();
    EXPECT_FALSE(findRegistered<Object>("TimingService"));
}

TEST(PlatformUtils, CompareVersionsAsNumbersAndReadDates) {
    // The sign is 1 when the second version is newer. A missing part counts as 0, versions that
    // are not numeric compare as equal, and a part of 1000 carries into the one before, so
    // 1.0.1000 equals 1.1.
    const std::tuple<const char*, const char*, int> cases[] = {{"1.9", "1.10", 1},  {"1.6.1", "1.6.0", -1},
                                                               {"1.6", "1.6.0", 0}, {"1.0", "4.0", 1},
                                                               {"1.a", "1.0", 0},   {"1.0.1000", "1.1", 0}};
    for (const auto& [first, second, sign] : cases)
        EXPECT_EQ(ZNGEPlatformUtils::compareNumericVersions(first, second), sign) << first << " " << second;
    EXPECT_TRUE(ZNGEPlatformUtils::isNumericVersion("1..2"));
    EXPECT_FALSE(ZNGEPlatformUtils::isNumericVersion("1.6a"));
    EXPECT_FALSE(ZNGEPlatformUtils::isNumericVersion(""));
    // Milliseconds are dropped: the .999 leaves a result ending in 000.
    EXPECT_EQ(DateUtil::isoToDate("2016-05-20T10:11:12.999Z"), 1463739072000);
    EXPECT_TRUE(std::isnan(DateUtil::isoToDate("soon")));
}

struct Score {
    Fields fields() { return {{"numGoals", numGoals}, {"abandoned", abandoned}}; }

    int numGoals = 0;
    bool abandoned = false;
};

struct Record {
    Fields fields() {
        // The level has only a setter here, so it can be read from JSON but is missing from what
        // is written.
        return {
            {"id", id}, {"eventId", eventId}, {"heroes", heroes}, {"score", score}, {"level", this, &Record::setLevel}};
    }
    void setLevel(unsigned value) { level = value; }

    std::string id;
    std::optional<std::string> eventId;
    std::vector<std::string> heroes;
    std::optional<Score> score;
    unsigned level = 0;
};

TEST(Reflection, RestoresAStoredRecordExceptItsLists) {
    Record stored{"m1", std::nullopt, {"H1"}, Score{3, true}};
    const ReflectionUtil reflection;
    const Json data = reflection.getObjectFromEntity(stored);
    EXPECT_EQ(json::write(data),
              R"({"id":"m1","eventId":null,"heroes":["H1"],"score":{"numGoals":3,"abandoned":true}})");

    Record read;
    reflection.initEntityByReflection(read, data);
    EXPECT_FALSE(read.score || read.eventId);
    // Only with the last argument true is the nested score made and filled; the null eventId then
    // becomes an empty string. The heroes stay empty either way.
    reflection.initEntityByReflection(read, data, true);
    EXPECT_EQ(json::write(reflection.getObjectFromEntity(read)),
              R"({"id":"m1","eventId":"","heroes":[],"score":{"numGoals":3,"abandoned":true}})");
}

TEST(Reflection, MapsNamesAndSkipsWhatDoesNotFit) {
    ReflectionUtil reflection;
    reflection.setMapping({{"key", "id"}});
    // The exception applies to the key in the JSON, not to the mapped field: "blue" is skipped,
    // while "red" still reaches the id through "key".
    reflection.setExceptsKeysField({"id"});
    Record record;
    reflection.initEntityByReflection(record, *json::parse(R"({"key":"red","id":"blue","event_id":"e","level":4.0})"));
    // A value of the wrong type, a negative or a fraction leaves the field as the first call set
    // it.
    reflection.initEntityByReflection(record, *json::parse(R"({"key":7,"level":-1})"));
    reflection.initEntityByReflection(record, *json::parse(R"({"level":2.5})"));
    EXPECT_EQ(record.id, "red");
    EXPECT_EQ(record.eventId, "e");
    EXPECT_EQ(record.level, 4U);
}

class TimingService : public testing::Test {
protected:
    TestRuntime test;
    // Declared after the runtime, so it is made once that exists.
    Ref<ZNGETimingService> timing = make<ZNGETimingService>();
    std::string trace;
};

TEST_F(TimingService, RunsCallbacksOnceMoreThanTheirRepetitionsAndNeverMakesUpForMutedTime) {
    EXPECT_THROW(timing->getTime(), std::logic_error);
    timing->initialize();
    timing->setCallback(
        "once", [this] { trace += 'a'; }, 0.5, 0);
    timing->setCallback(
        "twice", [this] { trace += 'b'; }, 2, 1);
    timing->setCallback(
        "ever", [this] { trace += 'c'; }, 7);
    timing->setTimeCounter("away");
    test.advance(9.5);
    // One call at 0.5 s, two at 2 and 4 s, and one at 7 s.
    EXPECT_EQ(trace, "abbc");

    timing->mute(true);
    test.advance(30);
    // The counter moves on whole-second ticks, muted or not: 39.5 s have passed, but it shows 39
    // s.
    EXPECT_NEAR(timing->getTimeCounter("away"), 39000, 100);
    timing->mute(false);
    timing->update([this] { trace += '!'; }, {});
    // The calls missed while muted shrink to a single 'c', which comes before the update's own
    // work.
    EXPECT_EQ(trace, "abbcc!");
}

TEST_F(TimingService, EndsCountdownsAfterTheirLastTickAlsoWhileDeactivated) {
    timing->initialize();
    const auto note = [this](char letter) { return [this, letter] { trace += letter; }; };
    timing->addEventListener(ZNGETimingService::TICK_EVENT, nullptr, note('.'));
    timing->setCountdown("hero_1", timing->getTime() + 1500, note('E'), note('t'));
    timing->setCountdown("hero_2", NOT_A_NUMBER, note('X'));
    test.advance(1.5);
    runtime().deactivate();
    test.advance(3);
    // Ticks come each second: at 1 s 500 ms are left, at 2 s the time is past, so a last 't'
    // precedes the 'E'. The listener's '.' is not heard while deactivated. A countdown to NaN
    // never ends.
    EXPECT_EQ(trace, "t.tE");
    EXPECT_TRUE(timing->getCountdown("hero_2"));
    timing->removeAllCountdown("hero_");
    EXPECT_FALSE(timing->removeCountdown("hero_2"));
}

// As a reserve's heroes do, by the thousand.
TEST_F(TimingService, KeepsTheTimeOfCountdownsThatCallNobodyAndEndsThem) {
    timing->initialize();
    timing->setCountdown("hero_1", timing->getTime() + 2500);
    timing->setCountdown("hero_2", timing->getTime() + 9500, [this](const auto&) { trace += 'E'; });
    test.advance(1.2);
    const auto kept = timing->getCountdown("hero_1");
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->timeLeft(), 1500, 100);
    test.advance(2);
    // The kept countdown still tells its time after the service has dropped it: 2500 ms less the 3
    // whole seconds ticked.
    EXPECT_NEAR(kept->timeLeft(), -500, 100);
    EXPECT_FALSE(timing->getCountdown("hero_1"));
    EXPECT_TRUE(timing->getCountdown("hero_2"));
    EXPECT_EQ(trace, "");
}

TEST_F(TimingService, FallsBackWithoutItsMainSource) {
    struct WithoutMain : ZNGETimingService {
        Ref<ITimeService> createTimeService() override { return nullptr; }
    };
    timing = make<WithoutMain>();
    timing->initialize([this] { trace += 'i'; });
    // This clock counts milliseconds, while the runtime's advance takes seconds.
    test.clock().advance(500);
    timing->update([this] { trace += 'u'; }, {});
    EXPECT_EQ(trace, "iu");
    EXPECT_EQ(timing->getTime(), VirtualClock::START + 500);
}

TEST_F(TimingService, WritesDurations) {
    // The short form keeps the two largest units and rounds down; negative times show as 0s.
    // 90061000 ms is one each of day, hour, minute and second.
    for (const auto& [time, text] :
         {std::pair{90061000, "1d 1h"}, {3661000, "1h 1m"}, {61000, "1m 1s"}, {59999, "59s"}, {-5, "0s"}})
        EXPECT_EQ(ZNGETimingService::timeToSimpleString(time), text);
    EXPECT_EQ(ZNGETimingService::timeToString(90061000), "1d 1h 1m 1s");
}

} // namespace
} // namespace velkaro
