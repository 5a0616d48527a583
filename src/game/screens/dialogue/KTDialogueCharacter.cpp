/*
 * Lays out a speaker's figure and balloon for one line and animates them. The constructor puts
 * both at their final places with no opacity, and the animations start from there. Entering shows
 * the figure and then the balloon, and a new text is swapped in between two balloon fades. In both
 * cases the caller's callback rides on the last tween, so it runs once the text can be read.
 */
#include "game/screens/dialogue/KTDialogueCharacter.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "game/gui/KTTextBalloon.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double FIGURE_SCALE = 1.3;
constexpr double LATERAL_MARGIN = 20;
constexpr double FIGURE_DROP = 40;
constexpr double MIN_BALLOON_TOP = 10;
constexpr Size PLACEHOLDER{300, 500};
constexpr double PLACEHOLDER_ALPHA = 15.0 / 255;

constexpr double FADE_TIME = 0.4;
constexpr double SLIDE_IN_TIME = 0.3;
constexpr double BALLOON_EXIT_TIME = 0.2;
constexpr double SLIDE_OUT_TIME = 0.4;

Ref<Texture> bodyOf(const std::string& actor, const AssetManager& assets) {
    const std::string name = ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, actor);
    if (Ref<Texture> body = assets.getTexture(name))
        return body;
    log::error("Missing texture {}", name);
    return Texture::fromColor(PLACEHOLDER.width, PLACEHOLDER.height, Colors::WHITE, PLACEHOLDER_ALPHA);
}

} // namespace

KTDialogueCharacter::KTDialogueCharacter(ZNGEDialogTemplate line, const AssetManager& assets, double viewWidth,
                                         double viewHeight)
    : dialog(std::move(line)), _viewWidth(viewWidth) {
    const bool isOnRight = dialog.enterFromRight();
    _figure = add<Image>(bodyOf(dialog.actor, assets));
    _figure->alignPivot(0.5, 0);
    _figure->setScale(FIGURE_SCALE);
    // For a width of 400 this is 20 + 200 = 220, which is x on the left; on the right of a view
    // 1000 wide, x is 780.
    const double fromEdge = LATERAL_MARGIN + _figure->width() / 2;
    _figure->setPosition(isOnRight ? viewWidth - fromEdge : fromEdge,
                         (viewHeight - _figure->height()) / 2 + FIGURE_DROP);
    // The negative scale mirrors a speaker on the right. As the pivot is at the horizontal centre,
    // the figure stays in place.
    _figure->setScaleX(isOnRight ? -FIGURE_SCALE : FIGURE_SCALE);
    _figure->setAlpha(0);

    _balloon = add<KTTextBalloon>();
    _balloon->autoSize = true;
    _balloon->setPointDirection(isOnRight ? KTTextBalloon::POINT_DIRECTION_RIGHT : KTTextBalloon::POINT_DIRECTION_LEFT);
    _balloon->setAlpha(0);
    setBalloonText(dialog.dialog);
}

void KTDialogueCharacter::setBalloonText(const std::string& text) {
    _balloon->setText(text);
    // The balloon's size follows its text, so it is placed anew after each change. It ends at the
    // figure's top unless that is too high: for a figure at 150 and a balloon 200 high, -50 is
    // raised to 10 and the two overlap.
    _balloon->setPosition((_viewWidth - _balloon->width()) / 2,
                          std::max(MIN_BALLOON_TOP, _figure->y() - _balloon->height()));
}

double KTDialogueCharacter::offStageX() const {
    const double halfWidth = _figure->bounds().width / 2;
    // The pivot is central, so half a width beyond the edge just hides the figure.
    return dialog.enterFromRight() ? _viewWidth + halfWidth : -halfWidth;
}

void KTDialogueCharacter::enterAnimation(Callback<> onComplete) {
    const auto speak = [this, onComplete] { fadeBalloonIn(onComplete); };
    if (dialog.animationType == ZNGEDialogTemplate::ANIMATION_TYPE_ALPHA) {
        tween(this, _figure, FADE_TIME).alpha(1).onComplete(speak);
    } else {
        _figure->setAlpha(1);
        // The tween ends at the x chosen by the constructor and only starts off stage.
        tween(this, _figure, SLIDE_IN_TIME).x(_figure->x()).from(offStageX()).onComplete(speak);
    }
}

void KTDialogueCharacter::exitAnimation(std::string_view type, Callback<> onComplete) {
    if (type == ZNGEDialogTemplate::ANIMATION_TYPE_ALPHA)
        return onComplete();
    // The balloon goes first: the slide waits 0.2 seconds for it and takes 0.4, so the callback
    // comes after about 0.6.
    tween(this, _balloon, BALLOON_EXIT_TIME).alpha(0);
    tween(this, _figure, SLIDE_OUT_TIME)
        .x(offStageX())
        .delay(BALLOON_EXIT_TIME)
        .ease(easing::QUAD_IN)
        .onComplete(std::move(onComplete));
}

void KTDialogueCharacter::updateDialogText(const std::string& text, Callback<> onComplete) {
    tween(this, _balloon, FADE_TIME).alpha(0).onComplete([this, text, onComplete] {
        setBalloonText(text);
        fadeBalloonIn(onComplete);
    });
}

void KTDialogueCharacter::fadeBalloonIn(Callback<> onComplete) {
    tween(this, _balloon, FADE_TIME).alpha(1).ease(easing::QUAD_IN).onComplete(std::move(onComplete));
}

void KTDialogueCharacter::hideDialog() {
    _balloon->setVisible(false);
}

} // namespace velkaro
