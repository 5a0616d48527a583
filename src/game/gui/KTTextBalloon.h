#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class Image;
class ZNGETextField;

/// The speech balloon of dialogues and tutorials.
class KTTextBalloon final : public LayoutGroup {
public:
    static constexpr double MIN_WIDTH = 100;
    static constexpr double MIN_HEIGH = 60;

    static constexpr const char* POINT_POSITION_NONE = "none";
    static constexpr const char* POINT_POSITION_TOP = "top";
    static constexpr const char* POINT_POSITION_BOTTOM = "bottom";
    static constexpr const char* POINT_POSITION_LEFT = "left";
    static constexpr const char* POINT_POSITION_RIGHT = "right";
    static constexpr const char* POINT_DIRECTION_LEFT = "left";
    static constexpr const char* POINT_DIRECTION_RIGHT = "right";

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// These two setters throw for anything but their constants.
    const std::string& pointPos() const { return _pointPos; }
    void setPointPos(const std::string& position);
    const std::string& pointDirection() const { return _pointDirection; }
    void setPointDirection(const std::string& direction);

    /// Its own height, without the pointer beneath.
    double boxHeight() const { return explicitSize().height; }
    /// As high as its text needs at its width, which is at most its height.
    double fittedHeight();

    /// They throw while `autoSize` is on.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Each text that is set from then on chooses the size by its length.
    bool autoSize = false;

private:
    void initialize() override;
    void draw() override;
    Size measure() override;
    void placePointer(Size size);

    std::string _text;
    std::string _pointPos = POINT_POSITION_BOTTOM;
    std::string _pointDirection = POINT_DIRECTION_LEFT;
    Ref<Image> _background;
    Ref<Image> _pointer;
    Ref<ZNGETextField> _textField;
};

} // namespace velkaro
