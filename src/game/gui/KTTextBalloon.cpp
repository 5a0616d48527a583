/*
 * Lays out a balloon from a sliced background, a centred text and a pointer. The setters store
 * their values and ask for a redraw; draw then sizes the background and the text and places the
 * pointer, all from one final size. That size comes from the caller or, with autoSize on, from the
 * length of the text, and the two ways exclude each other. fittedHeight does not wait for the
 * redraw but has it done first.
 */
#include "game/gui/KTTextBalloon.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/core/Text.h"
#include "platform/display/SlicedImage.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

namespace {

constexpr Rectangle BACKGROUND_GRID{15, 15, 15, 15};
/// Our comic lettering has small letters, and needs more than the format's size to be read at a glance.
constexpr double FONT_SIZE = 28;
constexpr double TEXT_MARGIN = 30;
/// The face leaves room above and below for taller scripts than ours, so its lines are drawn closer.
constexpr double LEADING = -10;
constexpr double POINTER_OVERLAP = 6;

// Each limit belongs to the next step: 9 characters give 235 by 100, 10 give 460 by 135, 50 give
// 620 by 170, and 120 give 620 by 210.
Size sizeForLength(int characters) {
    if (characters < 10)
        return {235, 100};
    if (characters < 50)
        return {460, 135};
    return {620, characters < 120 ? 170.0 : 210.0};
}

void requireOneOf(std::initializer_list<std::string_view> allowed, std::string_view value, const char* error) {
    if (std::ranges::find(allowed, value) == allowed.end())
        throw std::invalid_argument(error);
}

void refuseSizeIf(bool autoSize) {
    if (autoSize)
        throw std::logic_error("Size cannot be specified when autoSize is set");
}

} // namespace

void KTTextBalloon::setText(std::string text) {
    _text = std::move(text);
    if (autoSize) {
        const Size size = sizeForLength(text::length(_text));
        // The base setters are called directly, since this class's own throw while autoSize is on.
        LayoutGroup::setWidth(size.width);
        LayoutGroup::setHeight(size.height);
    }
    invalidate();
}

void KTTextBalloon::setPointPos(const std::string& position) {
    requireOneOf(
        {POINT_POSITION_NONE, POINT_POSITION_TOP, POINT_POSITION_BOTTOM, POINT_POSITION_LEFT, POINT_POSITION_RIGHT},
        position, "Bad value for pointPos");
    changeAspect(_pointPos, position, DATA);
}

void KTTextBalloon::setPointDirection(const std::string& direction) {
    requireOneOf({POINT_DIRECTION_LEFT, POINT_DIRECTION_RIGHT}, direction, "Bad value for pointDirection");
    changeAspect(_pointDirection, direction, DATA);
}

void KTTextBalloon::setWidth(double width) {
    refuseSizeIf(autoSize);
    // A width that is too small is raised without an error: 40 becomes 100.
    LayoutGroup::setWidth(std::max(MIN_WIDTH, width));
    invalidate(SIZE);
}

void KTTextBalloon::setHeight(double height) {
    refuseSizeIf(autoSize);
    LayoutGroup::setHeight(std::max(MIN_HEIGH, height));
    invalidate(SIZE);
}

void KTTextBalloon::initialize() {
    LayoutGroup::initialize();
    _background = add<NineSliceImage>(uiAssetManager().getTexture("balloon_bg_scale9"), BACKGROUND_GRID);
    _pointer = add<Image>(uiAssetManager().getTexture("balloon_bg_point"));
    _textField = ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_ANIMEACE_BLACK_20,
                                               ZNGETextFormat::HALIGN_CENTER, ZNGETextFormat::VALIGN_CENTER, LEADING);
    _textField->setFontSize(FONT_SIZE);
    _textField->setPosition(TEXT_MARGIN, TEXT_MARGIN);
    addChild(_textField);
}

double KTTextBalloon::fittedHeight() {
    // The text field gets its text and width in draw, so its bounds mean nothing until pending
    // changes are carried out. A text 50 high then gives 50 + 2 * 30 = 110, or the balloon's
    // height if that is lower. The clamp needs that height to be at least MIN_HEIGH.
    validate();
    return std::clamp(_textField->textBounds().height + 2 * TEXT_MARGIN, MIN_HEIGH, explicitSize().height);
}

Size KTTextBalloon::measure() {
    return {MIN_WIDTH, MIN_HEIGH};
}

void KTTextBalloon::draw() {
    const Size size = sizeFor(measure());
    _background->setSize(size.width, size.height);
    _textField->setText(_text);
    // The margin is taken off both sides: a balloon 460 wide leaves 400 for the text.
    _textField->setSize(size.width - 2 * TEXT_MARGIN, size.height - 2 * TEXT_MARGIN);
    placePointer(size);
    LayoutGroup::draw();
}

// It hangs from the bottom edge, for every position but none.
void KTTextBalloon::placePointer(Size size) {
    const bool pointsLeft = _pointDirection == POINT_DIRECTION_LEFT;
    const double halfWidth = _pointer->width() / 2;
    _pointer->setVisible(_pointPos != POINT_POSITION_NONE);
    _pointer->setScaleX(pointsLeft ? 1 : -1);
    // Mirrored, the picture extends to the left of its position, so half its width is added
    // instead of taken off. In a balloon 600 wide, a pointer 40 wide goes to 380 or 220, which
    // puts its middle at 400 or 200.
    _pointer->setPosition(pointsLeft ? size.width * 2 / 3 - halfWidth : size.width / 3 + halfWidth,
                          size.height - POINTER_OVERLAP);
}

} // namespace velkaro
