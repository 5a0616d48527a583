/*
 * Builds one event's page from an optional animation and a box of texts over it. The event's id is
 * also the key of its animation; without one, _clip stays empty and resuming or stopping does
 * nothing. The countdown is rewritten on each tick of the timing service, while the animation is
 * started and stopped from outside and also stops itself when its inner clip's sequence ends.
 */
#include "game/screens/events/KTEventItem.h"

#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/gaf/GAFUtils.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/gui/Pieces.h"
#include "game/screens/events/EventPieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/timeline/TimelineClip.h"

namespace velkaro {

namespace {

constexpr Size BOX{600, 240};
constexpr double BOX_BOTTOM_MARGIN = 140;
constexpr double TEXT_MARGIN = 25;

/// A strip of the box, between two shares of its height.
Rectangle strip(double from, double to) {
    // For example, strip(0.3, 0.75) starts at y = 72 and is 108 high; its width is 550, after a
    // margin of 25 on both sides.
    return {TEXT_MARGIN, from * BOX.height, BOX.width - 2 * TEXT_MARGIN, (to - from) * BOX.height};
}

} // namespace

KTEventItem::KTEventItem(const ZNGEScreenView& view, Ref<ZNGEEventTemplate> event) : _event(std::move(event)) {
    // This invisible quad gives the page the stage's size whatever its other parts measure. Its
    // bounds become the clip rectangle, which coveredArea reports when there is an animation.
    const auto touchArea = add<Quad>(view.stageWidth(), view.stageHeight());
    touchArea->setAlpha(0);
    setClipRect(touchArea->bounds());
    if (view.gafManager()->hasAnimation(_event->id))
        addAnimation(view);
    // Added after the animation, so that the box is drawn over it.
    addInformation(view);
}

void KTEventItem::addAnimation(const ZNGEScreenView& view) {
    _clip = view.gafManager()->getClip(_event->id);
    addChild(_clip);
    if (const auto inner = _clip->childClip(GAFUtils::INNER_CLIP))
        inner->addEventListener(TimelineClip::SEQUENCE_END, this, &KTEventItem::stopAnimation);
}

void KTEventItem::addInformation(const ZNGEScreenView& view) {
    const auto box = add<Sprite>();
    // On a stage 960 high, the box starts at 960 - 140 - 240 = 580.
    box->setPosition((view.stageWidth() - BOX.width) / 2, view.stageHeight() - BOX_BOTTOM_MARGIN - BOX.height);
    box->addChild(view.makeImage("cajaevento"));
    addText(*box, KTTextFormatConstants::FORMAT_ID_9, strip(0, 0.3), _event->name);
    addText(*box, KTTextFormatConstants::FORMAT_ID_8, strip(0.3, 0.75), _event->description);
    const auto time =
        addText(*box, KTTextFormatConstants::FORMAT_ID_23, strip(0.75, 0.98), countdownText(*_event), HAlign::Left);
    // The label is captured as a bare pointer, so it must stay in the box as long as the page
    // listens to ticks.
    timingService().addEventListener(ZNGETimingService::TICK_EVENT, this,
                                     [this, time = time.get()] { time->setText(countdownText(*_event)); });
}

void KTEventItem::resumeAnimation() {
    if (!_clip)
        return;
    _clip->play(TimelineClip::Nested::Included);
    if (const auto inner = _clip->childClip(GAFUtils::INNER_CLIP))
        inner->gotoAndPlay(inner->currentFrame() - 1);
}

void KTEventItem::stopAnimation() {
    if (_clip)
        _clip->stop(TimelineClip::Nested::Included);
}

void KTEventItem::onDispose() {
    GAFUtils::disposeGAFClip(_clip);
    Sprite::onDispose();
}

} // namespace velkaro
