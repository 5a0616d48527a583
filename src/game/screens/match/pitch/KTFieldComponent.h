#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class KTBall;
class KTHighlightView;
class KTMove;
class ZNGECustomAssetManager;

/// The strip of pitch on which the ball rolls, over the blinking area where play stands. It is built when it first
/// enters the stage.
class KTFieldComponent final : public Sprite {
public:
    static constexpr double FIELD_WIDTH = 541;
    static constexpr double FIELD_BG_BASE_HEIGHT = 165;
    static constexpr double HIGHLIGHTS_BASE_HEIGHT = 112;

    explicit KTFieldComponent(Ref<ZNGECustomAssetManager> assetManager);

    /// Puts the ball on the centre spot and marks the middle area.
    void resetField();
    /// Marks the move's area and, unless it is a goal, rolls the ball.
    void update(const Ref<KTMove>& move);
    void setCurrentArea(int area);
    /// Set it before `resetField` after a goal, for the highlights to point the way of the side that kicks off.
    void setCurrentMove(const Ref<KTMove>& move);

    /// Stage units for one field point.
    double fieldScalation() const;
    const std::vector<Ref<KTHighlightView>>& highLightsVec() const { return _highLightsVec; }

private:
    void onEnterStage() override;
    void createField();
    bool rivalHasBall() const;

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<Sprite> _highlightLayer;
    Ref<KTBall> _ball;
    std::vector<Ref<KTHighlightView>> _highLightsVec;
    std::string _shownKey;
    Ref<KTMove> _currentMove;
};

} // namespace velkaro
