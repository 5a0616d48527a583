#pragma once

#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"

namespace velkaro {

/// The game's own reports. They travel as a `ZNGEStatsEvent`.
struct KTStatsEvent {
    static constexpr const char* INSTALL = "KTInstall";
    static constexpr const char* END_MATCH = "KTEventEndGame";
    static constexpr const char* STORY_START = "KTStoryStart";
    static constexpr const char* STORY_END = "KTStoryEND";
};

struct KTStatsTutorialFinishedEvent : Event {
    static constexpr const char* STATS_TUTORIAL_FINISHED_EVENT = "STATS_TUTORIAL_FINISHED_EVENT";

    KTStatsTutorialFinishedEvent() : Event(STATS_TUTORIAL_FINISHED_EVENT) {}
};

class KTStatsManager : public ZNGEStatsManager {
public:
    /// The first run is also an install.
    void startApp(int times) override;
    void registerTutorialFinished(Savegame savegame);
    /// The end of a campaign match. `numCompleted` counts the wins before it.
    void endMatchV2(HeroSummaries heroes, Text result, int numCompleted, double secondsPlayed);
    void storyStart(Text storyId, Text chapterId);
    void storyEnd(Text storyId, Text chapterId, bool skip, double time);
};

KTStatsManager& ktStatsManager();

} // namespace velkaro
