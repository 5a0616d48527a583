/*
 * Shows where play stands: a row of highlight pictures for the current area, and the ball above
 * it. A move is stored first, since the side in possession is worked out from it and chooses which
 * pictures are shown. The highlights are rebuilt only when area or side changes. `update()` and
 * `resetField()` need the children that are created when the component first enters the stage.
 */
#include "game/screens/match/pitch/KTFieldComponent.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/gui/Pieces.h"
#include "game/match/KTGameModel.h"
#include "game/models/vo/KTMove.h"
#include "game/screens/match/pitch/KTBall.h"
#include "game/screens/match/pitch/KTHighlightView.h"

namespace velkaro {

namespace {

/// From the left edge and from the bottom of the highlights to the centre spot.
constexpr Point BALL_MARGINS{320, 88};

// For each field area.
constexpr std::array NUM_HIGHLIGHTS{4, 3, 3, 3, 4};
constexpr std::array HIGHLIGHTS_POSITIONS{0, 109, 258, 378, 454};

} // namespace

KTFieldComponent::KTFieldComponent(Ref<ZNGECustomAssetManager> assetManager) : _assetManager(std::move(assetManager)) {
    setTouchable(false);
}

void KTFieldComponent::onEnterStage() {
    Sprite::onEnterStage();
    // The stage can be entered again; an existing ball means that the field is already built.
    if (!_ball)
        createField();
}

void KTFieldComponent::createField() {
    _highlightLayer = add<Sprite>();
    _ball = add<KTBall>(_assetManager);
    resetField();
}

void KTFieldComponent::resetField() {
    _ball->reset();
    // This places the ball's origin, the centre spot, at (320, 112 - 88 = 24). `KTBall::reset()`
    // moves the ball back to that origin.
    _ball->setPosition(BALL_MARGINS.x, HIGHLIGHTS_BASE_HEIGHT - BALL_MARGINS.y);
    setCurrentArea(KTGameModel::midfieldArea());
}

void KTFieldComponent::update(const Ref<KTMove>& move) {
    // The move must be stored before this call, which reads it through `rivalHasBall()`.
    setCurrentMove(move);
    setCurrentArea(move->currentArea);
    if (!move->goalScored)
        _ball->animateBy(toInt(move->displacement * fieldScalation()));
}

void KTFieldComponent::setCurrentMove(const Ref<KTMove>& move) {
    _currentMove = move;
}

double KTFieldComponent::fieldScalation() const {
    return FIELD_WIDTH / KTGameModel::fieldPoints();
}

bool KTFieldComponent::rivalHasBall() const {
    if (!_currentMove)
        return false;
    const bool changedHands = _currentMove->possessionChanged || _currentMove->goalScored || _currentMove->isSave();
    // The rival has the ball if he attacked and kept it (false == false), or if the player
    // attacked and lost it, scored or was saved (true == true).
    return _currentMove->playerAttacking == changedHands;
}

void KTFieldComponent::setCurrentArea(int area) {
    // Area 2 with the player in possession gives "zona3-derecha", and its three pictures add 1 to
    // 3 to that name.
    const std::string key = "zona" + std::to_string(area + 1) + (rivalHasBall() ? "-izquierda" : "-derecha");
    if (key == _shownKey)
        return;
    _shownKey = key;
    _highlightLayer->disposeChildren();
    _highLightsVec.clear();
    // The old highlights are gone by now, so an area out of range leaves the strip unmarked.
    if (area < 0 || area >= countOf(NUM_HIGHLIGHTS))
        return;

    const int count = NUM_HIGHLIGHTS[area];
    for (int i = 1; i <= count; ++i) {
        const auto highlight =
            _highlightLayer->add<KTHighlightView>(textureOf(_assetManager.get(), key + std::to_string(i)), count - i);
        highlight->setX(HIGHLIGHTS_POSITIONS[area]);
        _highLightsVec.push_back(highlight);
    }
}

} // namespace velkaro
