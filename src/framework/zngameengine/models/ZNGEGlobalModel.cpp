/*
 * Keeps what the player has selected and decides which acts and chapters are open. The selection
 * is a chain of campaign, act and chapter: setting one level clears those below it, and the open
 * checks read the levels above, so it has to be filled from the top down. Progress comes from the
 * savegame model through IZNGEStoryProgress. The list of messages already shown lives in the
 * device's records instead of in this object.
 */
#include "framework/zngameengine/models/ZNGEGlobalModel.h"

#include "framework/zngameengine/models/IZNGEStoryProgress.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/adapters/FileValues.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD_NAME = "___global___";
constexpr const char* SHOWN_MESSAGES_KEY = "startMessages";
constexpr const char* RATE_APP_FALLBACK_LANGUAGE = "en";

std::vector<std::string> shownMessages() {
    return json::texts(json::member(runtime().records().read(RECORD_NAME), SHOWN_MESSAGES_KEY));
}

// Null when no savegame model is registered; the open checks then treat the previous act or
// chapter as not completed.
Ref<IZNGEStoryProgress> storyProgress() {
    return findRegistered<IZNGEStoryProgress>(ZNGEModelContainerKeys::SAVEGAME_MODEL);
}

} // namespace

// Without `forceSelection` the ID must name a known campaign, otherwise the selection stays as it
// was. Forcing skips the check and also accepts no ID, which is how a level is cleared.
bool ZNGEGlobalModel::setSelectedCampaignID(Id id, bool forceSelection) {
    if (!forceSelection && !(id && templatesModel().getCampaignById(*id)))
        return false;
    _selectedCampaignID = std::move(id);
    // The act belonged to the previous choice, so it is cleared, and setSelectedActID clears the
    // chapter in turn. Selecting the same campaign again clears them too.
    return setSelectedActID(std::nullopt, true);
}

bool ZNGEGlobalModel::setSelectedActID(Id id, bool forceSelection) {
    // isActOpen looks the act up in the selected campaign, so an unforced call fails until a
    // campaign is set.
    if (!forceSelection && !(id && isActOpen(*id)))
        return false;
    _selectedActID = std::move(id);
    return setSelectedChapterID(std::nullopt, true);
}

bool ZNGEGlobalModel::setSelectedChapterID(Id id, bool forceSelection) {
    if (!forceSelection && !(id && isChapterOpen(*id)))
        return false;
    _selectedChapterID = std::move(id);
    return true;
}

// Shares `_selectedEventID` with setSelectedCampaignEventId: selecting an event of one kind
// replaces one of the other.
bool ZNGEGlobalModel::setSelectedPVPEventId(Id id, bool forceSelection) {
    if (!forceSelection && !(id && templatesModel().getEventPVPTemplateById(*id)))
        return false;
    _selectedEventID = std::move(id);
    return true;
}

bool ZNGEGlobalModel::setSelectedCampaignEventId(Id id, bool forceSelection) {
    if (!forceSelection && !(id && templatesModel().getEventCampaignTemplateById(*id)))
        return false;
    _selectedEventID = std::move(id);
    return true;
}

void ZNGEGlobalModel::clearSelection() {
    // Also clears the act and the chapter, just as the next line clears a campaign event along
    // with a PVP one.
    setSelectedCampaignID(std::nullopt, true);
    setSelectedPVPEventId(std::nullopt, true);
    setRivalEvent(std::nullopt);
    setPointsEvent(0);
    gameMode.reset();
}

bool ZNGEGlobalModel::isActOpen(const std::string& actId) const {
    const auto campaign = _selectedCampaignID ? templatesModel().getCampaignById(*_selectedCampaignID) : nullptr;
    if (!campaign || !campaign->getActById(actId))
        return false;
    // The first act has no predecessor and is open. For a later one only the act right before it
    // counts: the third asks for the second, not for the first.
    const auto previous = campaign->getPreviousActByID(actId);
    if (!previous)
        return true;
    const auto progress = storyProgress();
    return progress && progress->hasCompletedAct(campaign->id, previous->id);
}

bool ZNGEGlobalModel::isChapterOpen(const std::string& chapterId) const {
    if (!templatesModel().getChapterById(chapterId))
        return false;
    const auto act = _selectedCampaignID && _selectedActID
                         ? templatesModel().getActById(*_selectedCampaignID, *_selectedActID)
                         : nullptr;
    const auto previous = act ? act->getPreviousChapterByID(chapterId) : nullptr;
    // Covers the first chapter of the act, but also a known chapter outside the selected act or
    // one chosen with no act selected: with no predecessor to win, it is open.
    if (!previous)
        return true;
    const auto progress = storyProgress();
    return progress && progress->hasCompletedChapter(*_selectedCampaignID, act->id, previous->id);
}

bool ZNGEGlobalModel::removeExtraParam(const std::string& key) {
    const auto removed = _extraParams.extract(key);
    // The entry is removed either way; the result is false if the key was missing or its value was
    // none.
    return removed && !removed.mapped().isNone();
}

bool ZNGEGlobalModel::hasDisplayedMessage(const std::string& id) const {
    return std::ranges::count(shownMessages(), id) > 0;
}

void ZNGEGlobalModel::setDisplayedMessage(const std::string& id) {
    auto shown = shownMessages();
    // An empty ID or one already listed is not added, so the list holds no repeats from here.
    if (!id.empty() && std::ranges::count(shown, id) == 0)
        shown.push_back(id);
    runtime().records().writeMember(RECORD_NAME, SHOWN_MESSAGES_KEY, shown);
}

// A selected PVP event goes before the chapter. An event ID that matches no PVP event falls
// through to the chapter.
const std::vector<ZNGEPoweredHeroTemplate>& ZNGEGlobalModel::poweredHeroes() const {
    // Static, so that the returned reference stays valid when nobody is powered.
    static const std::vector<ZNGEPoweredHeroTemplate> NOBODY;
    if (_selectedEventID)
        if (const auto event = templatesModel().getEventPVPTemplateById(*_selectedEventID))
            return event->poweredHeroes;
    if (_selectedChapterID)
        if (const auto chapter = templatesModel().getChapterById(*_selectedChapterID))
            return chapter->poweredHeroes;
    return NOBODY;
}

double ZNGEGlobalModel::poweredFactorByHeroKey(std::string_view heroKey) const {
    double factor = 1;
    // The loop does not stop at a match, so the last entry for a hero wins: 1.2 followed by 1.5
    // gives 1.5. A value that is not finite counts as 1, which leaves a multiplied power
    // unchanged.
    for (const ZNGEPoweredHeroTemplate& entry : poweredHeroes())
        if (entry.hero == heroKey)
            factor = std::isfinite(entry.powered) ? entry.powered : 1;
    return factor;
}

int ZNGEGlobalModel::getRateAppConfigById(std::string_view key) const {
    // -1 marks a missing key, which keeps it apart from a configured 0.
    return json::has(*rateAppConfig, key) ? field::integer(*rateAppConfig, key) : -1;
}

std::optional<std::string> ZNGEGlobalModel::getRateAppText(std::string_view language, std::string_view key) const {
    // The fallback is chosen for the language as a whole: if the language is present but lacks the
    // key, the English text is not tried.
    const std::string_view chosen = json::has(*rateAppConfig, language) ? language : RATE_APP_FALLBACK_LANGUAGE;
    return json::text(json::member(*rateAppConfig, chosen), key);
}

ZNGEGlobalModel& globalModel() {
    return registered<ZNGEGlobalModel>(ZNGEModelContainerKeys::GLOBAL_MODEL);
}

} // namespace velkaro
