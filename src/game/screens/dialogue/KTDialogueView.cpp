/*
 * Plays a scene line by line, moving on at a tap on the scenery or a press of a button. `setModel`
 * must come first, since the asset list and the components depend on the model and on the backdrop
 * made there. After that `_lineIndex` and `_speaker` carry the state: `loadCurrentPage` shows the
 * line at the index, and `onNext` reports it and advances. Touch is off while a line animates. The
 * view only announces the end by an event and leaves the next screen to its listener.
 */
#include "game/screens/dialogue/KTDialogueView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/screens/dialogue/KTBackgroundCampaignDialogue.h"
#include "game/screens/dialogue/KTDialogueCharacter.h"
#include "platform/display/Quad.h"
#include "platform/gestures/Gestures.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr const char* MUSIC = "dialog_music";

constexpr double BAND_HEIGHT = 114;
constexpr double BAND_LINE_HEIGHT = 4;
constexpr Color BAND_COLOR = 0x141A4A;
constexpr Color BAND_LINE_COLOR = 0x4FE0FF;
constexpr double BUTTON_GAP = 14;

} // namespace

void KTDialogueView::setModel(KTDialogueScreenModel model) {
    _model = std::move(model);
    _backdrop = make<KTBackgroundCampaignDialogue>(_model.entity);
}

ZNGEScreenView::Paths KTDialogueView::getGeneralAssetsPaths() const {
    Paths paths = _backdrop->requiredAssets();
    paths.insert(paths.begin(), "dialogs/");
    for (const std::string& actor : _model.actors())
        paths.push_back(ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, actor));
    return paths;
}

void KTDialogueView::initializeUIComponents(Callback<> onComplete) {
    const auto scenery = add<Sprite>();
    // The backdrop builds itself on reaching the stage, so it needs the manager before it is
    // added.
    _backdrop->assetManager = assetManager();
    // It catches the taps should the act's pictures be missing.
    scenery->add<Quad>(stageWidth(), stageHeight(), BAND_COLOR);
    scenery->addChild(_backdrop);
    _speakers = scenery->add<Sprite>();
    // The band is a sibling of the scenery, not a child, so a press on its buttons is not also a
    // tap here.
    make<TapGesture>(scenery, [this] { onNext(); });
    addBottomBand();

    loadCurrentPage();
    onComplete();
    soundManager().playMusic(MUSIC);
}

void KTDialogueView::addBottomBand() {
    const auto band = add<Sprite>();
    band->setY(stageHeight() - BAND_HEIGHT);
    band->add<Quad>(stageWidth(), BAND_HEIGHT, BAND_COLOR);
    band->add<Quad>(stageWidth(), BAND_LINE_HEIGHT, BAND_LINE_COLOR);

    double right = stageWidth();
    const auto addButton = [&](const char* up, const char* down, void (KTDialogueView::*onTriggered)()) {
        const auto button = band->add<Button>(findTexture(up), findTexture(down));
        // Buttons are placed from the right edge inwards: on a stage 1000 wide, two buttons of 100
        // land at 886 and 772. The first one added is the outermost.
        right -= BUTTON_GAP + button->width();
        // Centres the button below the band's line: a height of 54 gives y = 32, with 28 free on
        // either side.
        button->setPosition(right, (BAND_HEIGHT + BAND_LINE_HEIGHT - button->height()) / 2);
        button->addEventListener(Event::TRIGGERED, this, onTriggered);
    };
    addButton("dialogos_nextb1", "dialogos_nextb2", &KTDialogueView::onSkip);
    addButton("dialogos_next1", "dialogos_next2", &KTDialogueView::onNext);
}

void KTDialogueView::enable(bool enabled) {
    KTScreenView::enable(enabled);
    // Applied again after the base class, so that enabling the view in mid-animation does not let
    // taps through.
    setInTransition(_inTransition);
}

void KTDialogueView::setInTransition(bool inTransition) {
    _inTransition = inTransition;
    setTouchable(isEnabled() && !inTransition);
}

void KTDialogueView::loadCurrentPage() {
    // Without lines only the backdrop and the band show, and the first tap ends the scene, as
    // index 1 is not below a count of 0.
    if (_model.dialogs.empty())
        return;
    const ZNGEDialogTemplate& line = _model.dialogs[_lineIndex];
    // Each path below has to end in `onShown`, or the view stays closed to touch.
    setInTransition(true);
    const Callback<> onShown = guard([this] { setInTransition(false); });
    if (_speaker && _speaker->dialogActor() == line.actor) {
        _speaker->updateDialogText(line.dialog, onShown);
        // The speaker object stays, so its line is replaced by hand; `storyId` takes the order
        // from it just below.
        _speaker->dialog = line;
    } else {
        changeSpeaker(line, onShown);
    }

    _lineShownAt = runtime().uptime();
    if (!_model.entity->id.empty())
        ktStatsManager().storyStart(storyId(), globalModel().selectedChapterID().value_or(""));
}

void KTDialogueView::changeSpeaker(const ZNGEDialogTemplate& line, Callback<> onComplete) {
    // `_speaker` passes to the new character at once, while the old one stays on display until an
    // animation's callback disposes of it.
    const Weak<KTDialogueCharacter> previous = _speaker;
    _speaker = _speakers->add<KTDialogueCharacter>(line, *assetManager(), stageWidth(), stageHeight());
    if (!previous)
        return _speaker->enterAnimation(onComplete);

    // In a fade the new figure covers the old one, which is removed afterwards. Otherwise the old
    // one leaves before the new one enters, about 0.6 + 0.3 + 0.4 = 1.3 seconds in all.
    if (line.animationType == ZNGEDialogTemplate::ANIMATION_TYPE_ALPHA) {
        previous->hideDialog();
        _speaker->enterAnimation([previous, onComplete] {
            previous->dispose();
            onComplete();
        });
    } else {
        previous->exitAnimation(line.animationType, guard([this, previous, onComplete] {
                                    previous->dispose();
                                    _speaker->enterAnimation(onComplete);
                                }));
    }
}

void KTDialogueView::onNext() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    // Must precede the step to the next line, because the report takes its id and start time from
    // the current one.
    reportLineEnd(false);
    if (++_lineIndex < countOf(_model.dialogs))
        loadCurrentPage();
    else
        dispatchEventWith(KTDialogueScreenEvent::LAST_EVENT);
}

void KTDialogueView::onSkip() {
    reportLineEnd(true);
    soundManager().playSound(KTSound::BUTTON_SOUND);
    dispatchEventWith(KTDialogueScreenEvent::SKIP_EVENT);
}

std::string KTDialogueView::storyId() const {
    return _model.entity->id + "-" + toText(_speaker->dialog.order);
}

void KTDialogueView::reportLineEnd(bool skipped) const {
    // There is no speaker in a scene without lines, and `storyId` would need one.
    if (!_speaker || _model.entity->id.empty())
        return;
    // Cuts to whole tenths instead of rounding: a difference of 2370 gives 23 and is reported as
    // 2.3.
    const double tenths = std::floor((runtime().uptime() - _lineShownAt) / 100);
    ktStatsManager().storyEnd(storyId(), globalModel().selectedChapterID().value_or(""), skipped, tenths / 10);
}

} // namespace velkaro
