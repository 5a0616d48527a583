/*
 * Keeps achievement progress and best scores in two records on this machine, and answers requests
 * with notices. Achievements come from joining the game's catalog with the stored progress, while
 * leaderboards come from the scores alone. Both screens are system dialogs. Signing in only sets a
 * flag, on which the loading and storing here do not depend.
 */
#include "platform/services/desktop/LocalGameServices.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/desktop/SystemDialog.h"
#include "platform/storage/Records.h"

#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// By id: true for an unlocked achievement, else the steps made.
constexpr const char* ACHIEVEMENTS_RECORD = "desktop_achievements";
constexpr const char* SCORES_RECORD = "desktop_scores";
constexpr double CATALOG_WATCH_INTERVAL = 500;
constexpr const char* CLOSE_LABEL = "OK";

// With 10 steps in total, a stored 4 gives a revealed achievement at 4 of 10, and a stored 10 or
// `true` gives an unlocked one at 10 of 10. The total is the catalog's present one, so lowering it
// can unlock an achievement without a new write.
AchievementRecord recordOf(const AchievementListing& listing, const Json& progress) {
    const bool isStepped = listing.totalSteps > 0;
    const int steps = json::integer(progress, listing.id).value_or(0);
    const bool isUnlocked =
        json::boolean(progress, listing.id).value_or(false) || (isStepped && steps >= listing.totalSteps);
    return {
        .id = listing.id,
        .type = isStepped ? AchievementRecord::Type::Stepped : AchievementRecord::Type::Standard,
        .state = isUnlocked ? AchievementRecord::State::Unlocked : AchievementRecord::State::Revealed,
        .currentSteps = isUnlocked ? listing.totalSteps : steps,
        .totalSteps = listing.totalSteps,
    };
}

// An achievement without a name shows its id. One that is neither unlocked nor stepped has an
// empty status.
SystemDialog::Row rowOf(const AchievementListing& listing, const AchievementRecord& record) {
    std::string status;
    if (record.isUnlocked())
        status = "✓";
    else if (record.totalSteps > 0)
        status = fmt::format("{}/{}", record.currentSteps, record.totalSteps);
    return {listing.name.empty() ? listing.id : listing.name, listing.description, status, record.isUnlocked()};
}

/// Of one leaderboard, or of all.
std::vector<LeaderboardRecord> bestScores(const std::optional<std::string>& leaderboardId = {}) {
    // A leaderboard without a score has no record here, rather than one of 0, and `submitScore`
    // relies on the difference.
    std::vector<LeaderboardRecord> scores;
    const Json record = runtime().records().read(SCORES_RECORD);
    for (const auto& [id, score] : json::members(record))
        if (!leaderboardId || id == leaderboardId)
            scores.push_back({id, json::integer(score).value_or(0)});
    return scores;
}

// Matches by prefix, so `es-MX` is Spanish too. Any other language gets the English text.
std::string inDeviceLanguage(const char* english, const char* spanish) {
    return runtime().device().language.starts_with("es") ? spanish : english;
}

void showList(const std::string& title, const std::vector<SystemDialog::Row>& rows, const Callback<>& onClosed) {
    // When the dialog cannot be shown nobody can close it, so the closing is reported here and the
    // game is not left waiting.
    if (!SystemDialog::show(title, rows, {{CLOSE_LABEL, onClosed}}))
        onClosed();
}

} // namespace

Ref<GameServices> GameServices::makeDefault() {
    return make<LocalGameServices>();
}

void LocalGameServices::initialize(Provider, const std::string&, bool) {
    notifyLater(INITIALIZED);
}

void LocalGameServices::signIn() {
    _isSignedIn = true;
    notifyLater(SIGNED_IN);
}

void LocalGameServices::signOut() {
    _isSignedIn = false;
    // Otherwise the watch could still load achievements after the player has signed out.
    disposeAndClear(_catalogWatch);
    notifyLater(SIGNED_OUT);
}

void LocalGameServices::loadAchievements(bool) {
    const Json progress = runtime().records().read(ACHIEVEMENTS_RECORD);
    std::vector<AchievementRecord> records;
    for (const AchievementListing& listing : listings())
        records.push_back(recordOf(listing, progress));
    notifyLater(ACHIEVEMENTS_LOADED, records);

    // An empty result means that the game does not know its achievements yet. It is announced all
    // the same, and the watch then asks the catalog at each interval. Once there are listings, the
    // repeated load announces them and, passing through here, ends the watch.
    disposeAndClear(_catalogWatch);
    if (records.empty())
        _catalogWatch = Timer::repeating(this, CATALOG_WATCH_INTERVAL, [this] {
            if (!listings().empty())
                loadAchievements(true);
        });
}

void LocalGameServices::unlock(const std::string& id) {
    // Takes the place of any step count under the id, after which `setSteps` leaves the
    // achievement alone.
    runtime().records().writeMember(ACHIEVEMENTS_RECORD, id, true);
}

void LocalGameServices::setSteps(const std::string& id, int steps) {
    const Json progress = runtime().records().read(ACHIEVEMENTS_RECORD);
    // Steps only rise: over a stored 4, a 3 or another 4 is ignored and a 5 is written. The test
    // for a boolean comes first, as a number would otherwise overwrite an unlocked achievement.
    if (!json::boolean(progress, id).has_value() && steps > json::integer(progress, id).value_or(0))
        runtime().records().writeMember(ACHIEVEMENTS_RECORD, id, steps);
}

void LocalGameServices::showAchievements() {
    const Json progress = runtime().records().read(ACHIEVEMENTS_RECORD);
    std::vector<SystemDialog::Row> rows;
    for (const AchievementListing& listing : listings())
        rows.push_back(rowOf(listing, recordOf(listing, progress)));
    // Brings the unlocked ones to the front and keeps the catalog's order within both groups: of
    // A, B, C and D with B and D unlocked, the list becomes B, D, A, C.
    std::stable_partition(rows.begin(), rows.end(), [](const SystemDialog::Row& row) { return row.isHighlighted; });
    showList(inDeviceLanguage("Achievements", "Logros"), rows, guard([this] { notifyLater(ACHIEVEMENTS_CLOSED); }));
}

void LocalGameServices::loadLeaderboards(bool) {
    notifyLater(LEADERBOARDS_LOADED, bestScores());
}

void LocalGameServices::loadTopScores(const std::string& leaderboardId) {
    notifyLater(TOP_SCORES_LOADED, bestScores(leaderboardId));
}

void LocalGameServices::submitScore(const std::string& leaderboardId, int score) {
    // A first score is stored even when it is 0 or negative. After that only a higher one is, but
    // the notice follows in each case.
    if (const auto best = bestScores(leaderboardId); best.empty() || score > best.front().bestScore)
        runtime().records().writeMember(SCORES_RECORD, leaderboardId, score);
    notifyLater(SCORE_SUBMITTED);
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    std::vector<SystemDialog::Row> rows;
    // Gives one row at most, and an empty list for a leaderboard without a score.
    for (const LeaderboardRecord& best : bestScores(leaderboardId))
        rows.push_back({inDeviceLanguage("Best score", "Mejor puntuación"), "", std::to_string(best.bestScore)});
    showList(leaderboardId, rows, guard([this] { notifyLater(LEADERBOARD_CLOSED); }));
}

std::vector<AchievementListing> LocalGameServices::listings() const {
    // Asks the catalog afresh each time, which is how the watch notices listings that arrive late.
    // Calling an empty `std::function` would throw, hence the test.
    return _catalog ? _catalog() : std::vector<AchievementListing>();
}

} // namespace velkaro
