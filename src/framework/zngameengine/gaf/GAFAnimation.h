#pragma once

#include "platform/timeline/TimelineClip.h"

namespace velkaro {

/// A clip that plays all its frames once.
class GAFAnimation final : public TimelineClip {
public:
    /// Every converted timeline has this sequence, from its first frame to its last.
    static constexpr const char* DEFAULT_SEQUENCE = "default";

    explicit GAFAnimation(const Ref<Timeline>& timeline, Callback<> onComplete = {}, bool removeAtEnd = true,
                          int offsetY = 0)
        : TimelineClip(timeline), _onComplete(std::move(onComplete)), _removeAtEnd(removeAtEnd), _offsetY(offsetY) {}

    void setOnComplete(Callback<> onComplete) { _onComplete = std::move(onComplete); }
    bool removeAtEnd() const { return _removeAtEnd; }
    void setRemoveAtEnd(bool remove) { _removeAtEnd = remove; }
    int offsetY() const { return _offsetY; }
    void setOffsetY(int offset) { _offsetY = offset; }
    void setPosY(double y) { setY(_offsetY + y); }

private:
    void construct() override;
    void onDispose() override;
    void onSequenceEnd();

    Callback<> _onComplete;
    bool _removeAtEnd;
    int _offsetY;
};

} // namespace velkaro
