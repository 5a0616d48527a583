#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class TimelineClip;
class ZNGEEventTemplate;
class ZNGEScreenView;

/// An event's page, as large as the stage: its animation under a box with its name and countdown.
class KTEventItem final : public Sprite {
public:
    /// Takes its pictures and animation from `view`. The animation stands until it is resumed.
    KTEventItem(const ZNGEScreenView& view, Ref<ZNGEEventTemplate> event);

    const Ref<ZNGEEventTemplate>& event() const { return _event; }
    void resumeAnimation();
    void stopAnimation();
    /// Empty when its bundle is missing.
    const Ref<TimelineClip>& clip() const { return _clip; }
    /// An event's animation fills its page with a scene, so that the screen's backgrounds need not be drawn under it.
    Rectangle coveredArea() const override { return _clip ? clipRect().value_or(Rectangle{}) : Rectangle{}; }

private:
    void onDispose() override;
    void addAnimation(const ZNGEScreenView& view);
    void addInformation(const ZNGEScreenView& view);

    Ref<ZNGEEventTemplate> _event;
    /// Empty when its bundle is missing.
    Ref<TimelineClip> _clip;
};

} // namespace velkaro
