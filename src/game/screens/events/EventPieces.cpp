/*
 * Builds the pieces that the event screens share and opens those screens. An event travels between
 * screens in the extra parameters: showEventScreen stores it under KTExtraParamKey::EVENT, and
 * eventIn reads it back under the same key. Tabs do not change screens themselves; they dispatch
 * an event type on the view, and whoever listens there decides what to open.
 */
#include "game/screens/events/EventPieces.h"

#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTSound.h"
#include "game/gui/Pieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr Size TAB{320, 72};
constexpr Rectangle TAB_LABEL{80, 8, 220, 58};
constexpr Color BAND_COLOR = 0x141A4A;
constexpr Color BAND_TRIM_COLOR = 0xFFC928;
constexpr double BAND_TRIM = 2;

// A null eventType marks the tab of the screen shown: both of its pictures are then the "_off" one
// and it is disabled. The listener keeps the bare pointer, so the string must outlive the view, as
// a constant does.
void addTab(ZNGEScreenView& view, double x, const std::string& skin, const char* textKey, const char* eventType) {
    const auto tab =
        view.add<Button>(view.findTexture(skin + (eventType ? "_on" : "_off")), view.findTexture(skin + "_off"));
    // With BOTTOM at 152 and a height of 72, a tab starts at y = 80.
    tab->setPosition(x, EventTabs::BOTTOM - TAB.height);
    tab->setEnabled(eventType != nullptr);
    addText(*tab, KTTextFormatConstants::FORMAT_ID_8_1, TAB_LABEL, textOf(textKey));
    tab->addEventListener(Event::TRIGGERED, &view, [&view, eventType] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        view.dispatchEventWith(eventType);
    });
}

} // namespace

void showEventScreen(const std::string& tag, const Ref<ZNGEEventTemplate>& event, bool historyEnabled) {
    screenManager().showScreen(tag, historyEnabled, {{KTExtraParamKey::EVENT, event}});
}

std::string countdownText(const ZNGEEventTemplate& event) {
    const std::string state = event.state();
    if (state == ZNGEEventTemplate::STATE_ENDED)
        return textOf("event_ended");
    // A state that is neither ended nor started counts down to initDate.
    const bool isRunning = state == ZNGEEventTemplate::STATE_STARTED;
    return textOf(isRunning ? "event_time_left" : "event_time_start_in") + " " +
           ZNGETimingService::timeToSimpleString((isRunning ? event.endDate : event.initDate) -
                                                 timingService().getTime());
}

void addEventTabs(ZNGEScreenView& view, const EventTabs& tabs) {
    addTab(view, 0, "recompensas", "rewards", tabs.onRewards);
    addTab(view, TAB.width, "ranking", "ranking", tabs.onRanking);
}

Ref<Sprite> addBand(Sprite& parent, double top, double height, bool trimmedAbove) {
    auto band = parent.add<Sprite>();
    band->setY(top);
    // Only this quad is translucent; setting the alpha on the band would also fade its trims and
    // any text added to it.
    band->add<Quad>(KTConstants::STAGE_WIDTH, height, BAND_COLOR)->setAlpha(0.85);
    // The trim lies inside the band: at a height of 50 it covers y from 48 to 50.
    band->add<Quad>(KTConstants::STAGE_WIDTH, BAND_TRIM, BAND_TRIM_COLOR)->setY(height - BAND_TRIM);
    if (trimmedAbove)
        band->add<Quad>(KTConstants::STAGE_WIDTH, BAND_TRIM, BAND_TRIM_COLOR);
    return band;
}

void addTitleBand(Sprite& parent, double top, const char* textKey) {
    const auto band = addBand(parent, top, TITLE_BAND_HEIGHT);
    addText(*band, KTTextFormatConstants::FORMAT_ID_9_2, {0, 0, KTConstants::STAGE_WIDTH, TITLE_BAND_HEIGHT},
            textOf(textKey));
}

} // namespace velkaro
