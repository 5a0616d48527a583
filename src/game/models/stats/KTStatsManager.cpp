/*
 * Sends the game's statistics by two routes: most calls pack their arguments into a named report,
 * while the end of the tutorial goes to this manager's listeners as an event. Callers reach the
 * manager through ktStatsManager().
 */
#include "game/models/stats/KTStatsManager.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"

namespace velkaro {

void KTStatsManager::startApp(int times) {
    // With `times` at 1 the install report goes out ahead of whatever the base class does; from 2
    // on only the base class acts.
    if (times == 1)
        report(KTStatsEvent::INSTALL, {});
    ZNGEStatsManager::startApp(times);
}

void KTStatsManager::registerTutorialFinished(Savegame) {
    dispatchEvent(KTStatsTutorialFinishedEvent());
}

void KTStatsManager::endMatchV2(HeroSummaries heroes, Text result, int numCompleted, double secondsPlayed) {
    report(KTStatsEvent::END_MATCH,
           {{"heroes", heroes}, {"result", result}, {"numCompleted", numCompleted}, {"secondsPlayed", secondsPlayed}});
}

void KTStatsManager::storyStart(Text storyId, Text chapterId) {
    report(KTStatsEvent::STORY_START, {{"storyId", storyId}, {"chapterId", chapterId}});
}

void KTStatsManager::storyEnd(Text storyId, Text chapterId, bool skip, double time) {
    report(KTStatsEvent::STORY_END, {{"storyId", storyId}, {"chapterId", chapterId}, {"skip", skip}, {"time", time}});
}

// What is registered under STATS_MANAGER has to be a KTStatsManager.
KTStatsManager& ktStatsManager() {
    return registered<KTStatsManager>(ZNGEModelContainerKeys::STATS_MANAGER);
}

} // namespace velkaro
