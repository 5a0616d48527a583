/*
 * Draws a board with two scores and a clock, and highlights a text when it is updated.
 * Construction calls the virtual draw, where the base makes the background and labels and the big
 * and small variants then place them. Score and clock updates use those labels, so they need a
 * constructed board. All running highlights are kept in one list, which is disposed with the
 * board.
 */
#include "game/screens/match/pitch/KTScoreBoard.h"

#include "framework/animations/FullAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/animations/KTTextHighlightAnimation.h"
#include "game/gui/Pieces.h"
#include "library/utils/Utils.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

constexpr int MATCH_MINUTES = 90;
constexpr int LAST_SECOND = 59;

constexpr const char* SCORE_FORMAT = KTTextFormatConstants::FORMAT_ID_22;
constexpr const char* TIME_FORMAT = KTTextFormatConstants::FORMAT_ID_53;
constexpr double SCORE_FADE_DURATION = 0.2;
constexpr double SCORE_HIGHLIGHT_DURATION = 1;

constexpr Size SCORE_BOX{64, 66};
constexpr Size TIME_BOX{120, 40};

std::string clockText(int minute, int seconds) {
    return fmt::format("{:02}:{:02}", minute, seconds);
}

Ref<ZNGETextField> centeredText(const char* formatId, const char* text, Size box) {
    auto field = ZNGETextManager::getTextfield(formatId, ZNGETextFormat::HALIGN_CENTER, ZNGETextFormat::VALIGN_CENTER,
                                               0, 0, {.text = text, .width = box.width, .height = box.height});
    // Placing a field by its middle lets placeTexts mirror the scores around x 0.
    field->alignPivot();
    return field;
}

} // namespace

KTScoreBoard::KTScoreBoard(Ref<ZNGECustomAssetManager> assetManager, int maxTurns)
    : _assetManager(std::move(assetManager)), _maxTurns(maxTurns) {
    setTouchable(false);
}

void KTScoreBoard::construct() {
    Sprite::construct();
    // Drawing waits for this step because a virtual call made in the base constructor would not
    // reach a variant's draw or background name.
    draw();
}

void KTScoreBoard::draw() {
    addImage(*this, textureOf(_assetManager.get(), boardBGTexture()))->alignPivot(0.5, 0);
    _userScore = getScoreText();
    _rivalScore = getScoreText();
    _time = getTimeText();
    for (const auto& label : {_userScore, _rivalScore, _time})
        addChild(label);
}

Ref<ZNGETextField> KTScoreBoard::getScoreText() {
    return centeredText(SCORE_FORMAT, "0", SCORE_BOX);
}

Ref<ZNGETextField> KTScoreBoard::getTimeText() {
    return centeredText(TIME_FORMAT, "00:00", TIME_BOX);
}

void KTScoreBoard::placeTexts(double scoresMargin, double scoresY, double timeY) {
    _userScore->setPosition(-scoresMargin, scoresY);
    _rivalScore->setPosition(scoresMargin, scoresY);
    _time->setY(timeY);
}

void KTScoreBoard::updateScore(int userScore, int rivalScore) {
    showGoals(_userScore, userScore);
    showGoals(_rivalScore, rivalScore);
}

void KTScoreBoard::showGoals(const Ref<ZNGETextField>& label, int goals) {
    const std::string text = std::to_string(goals);
    // Both labels start at "0", so a first update at 0:0 starts no highlight, and a goal
    // highlights just the side that scored.
    if (label->text() != text)
        keepRunning(_anims, make<KTTextHighlightAnimation>(label, text, SCORE_FORMAT, nullptr, SCORE_FADE_DURATION,
                                                           SCORE_HIGHLIGHT_DURATION));
}

void KTScoreBoard::updateTimer(int turn, bool randomizeSeconds) {
    // Multiplying before the integer division keeps the minutes: with 10 turns, turn 4 gives 360 /
    // 9 = 40, and turn 9 gives 90. Fewer than two turns would make the divisor zero or negative,
    // so the clock stays at minute 0.
    const int minute = _maxTurns < 2 ? 0 : MATCH_MINUTES * turn / (_maxTurns - 1);
    const int seconds = randomizeSeconds ? Utils::randomizeInt(0, LAST_SECOND) : 0;
    _time->setText(clockText(minute, seconds));
    // The random seconds may first show 90:37, but the highlight is given 90:00. A turn past the
    // last one, such as 10 of 10 with its 100 minutes, is also brought back to 90:00; earlier
    // minutes keep their seconds.
    const std::string settled = minute < MATCH_MINUTES ? _time->text() : clockText(MATCH_MINUTES, 0);
    keepRunning(_anims, make<KTTextHighlightAnimation>(_time, settled, TIME_FORMAT));
}

void KTScoreBoard::onDispose() {
    // The highlights hold the labels as targets, so they end before the base class disposes of the
    // board.
    AnimationProperties::disposeAnimsList(_anims);
    Sprite::onDispose();
}

void KTScoreBoardBig::draw() {
    constexpr double SCORES_MARGIN = 42;
    constexpr double SCORES_Y = 41;
    constexpr double TIME_TEXT_Y = 93;

    KTScoreBoard::draw();
    placeTexts(SCORES_MARGIN, SCORES_Y, TIME_TEXT_Y);
}

void KTScoreBoardSmall::draw() {
    // The three offsets are 0.7 times those of the big board.
    constexpr double SCORES_MARGIN = 29.4;
    constexpr double SCORES_Y = 28.7;
    constexpr double TIME_TEXT_Y = 65.1;
    constexpr double SCORE_FONT_SIZE = 32;
    constexpr double TIME_FONT_SIZE = 21;

    KTScoreBoard::draw();
    _userScore->setFontSize(SCORE_FONT_SIZE);
    _rivalScore->setFontSize(SCORE_FONT_SIZE);
    _time->setFontSize(TIME_FONT_SIZE);
    placeTexts(SCORES_MARGIN, SCORES_Y, TIME_TEXT_Y);
}

} // namespace velkaro
