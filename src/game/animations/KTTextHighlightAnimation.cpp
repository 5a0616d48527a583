/*
 * Queues three tweens at once and lets their delays run them in turn: the base fades out, it fades
 * back in with the new text, and the copy flares. With the default durations they start at 0, 0.2
 * and 0.4, and the last ends at 0.8. The copy is a child of the base, so it stays at alpha 0 until
 * the second tween ends.
 */
#include "game/animations/KTTextHighlightAnimation.h"

#include "framework/zngameengine/text/ZNGETextManager.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double FLARE_SCALE = 2;

void showCopyOver(const Ref<Sprite>& base, TextField& copy) {
    const Size size{base->width(), base->height()};
    copy.setSize(size.width, size.height);
    copy.alignPivot();
    copy.setPosition(size.width / 2, size.height / 2);
    if (const auto field = base.as<TextField>()) {
        copy.setHAlign(field->hAlign());
        copy.setVAlign(field->vAlign());
    }
    copy.setAlpha(1);
}

} // namespace

KTTextHighlightAnimation::KTTextHighlightAnimation(const Ref<Sprite>& base, const std::string& newText,
                                                   const std::string& formatId, Callback<> callback,
                                                   double fadeDuration, double highlightDuration)
    : _copy(ZNGETextManager::getSimpleTextfield(formatId, {.text = newText})) {
    _copy->setColor(Colors::WHITE);
    _copy->setAlpha(0);
    _copy->setTouchable(false);
    base->addChild(_copy);

    // The text changes at alpha 0, so the swap is not seen. A base that is no TextDisplay still
    // fades but keeps its text.
    animate(base, fadeDuration, Transition::LINEAR).alpha(0).onComplete([base, newText] {
        if (const auto display = base.as<TextDisplay>())
            display->setText(newText);
    });
    animate(base, fadeDuration, Transition::LINEAR).alpha(1).delay(fadeDuration).onComplete([this, base] {
        // Measured only now, when the base already holds the new text.
        showCopyOver(base, *_copy);
    });
    animate(_copy, highlightDuration, Transition::EASE_OUT)
        .scale(FLARE_SCALE)
        .alpha(0)
        .delay(2 * fadeDuration)
        .onComplete([this, callback] {
            callback();
            disposeAndClear(_copy);
        });
}

void KTTextHighlightAnimation::onDispose() {
    // Covers an animation that is disposed before its last tween ends.
    disposeAndClear(_copy);
    IAnimation::onDispose();
}

} // namespace velkaro
