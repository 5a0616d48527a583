#pragma once

#include "platform/core/Alignment.h"
#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

/// A sprite with a size of its own, which puts off its work: a setter marks an aspect, and `draw` runs once before the
/// next frame. A side that has not been set is measured, and reading it validates the control first.
///
/// It sends `RESIZE` when its size has changed.
class Control : public Sprite {
public:
    /// Sent once, after the first layout on the stage and never inside the add.
    static constexpr const char* CREATION_COMPLETE = "creationComplete";

    /// Aspects. A subclass may name more of its own.
    static constexpr const char* ALL = "all";
    static constexpr const char* DATA = "data";
    static constexpr const char* SIZE = "size";
    static constexpr const char* STATE = "state";

    /// These resize, leaving the scale out, while `width` and `height` include it. `NOT_A_NUMBER` has the side
    /// measured.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Without the scale.
    double actualWidth() const;
    double actualHeight() const;
    /// Limits for the measured sides.
    void setMinSize(Size size) { changeLayout(_minSize, size); }
    void setMaxSize(Size size) { changeLayout(_maxSize, size); }

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { changeAspect(_enabled, enabled, STATE); }

    /// Marking inside `draw` gives one more pass, never a loop.
    void invalidate(std::string_view aspect = ALL);
    /// Has the control measured and arranged again without a `draw`: for after a plain child has changed its size.
    void requestLayout();
    /// Does now what is due, on the stage or off it.
    void validate();
    bool isInitialized() const { return _initialized; }
    bool isCreated() const { return _created; }

    Rectangle localBounds() const override;
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(localBounds()); }

protected:
    /// Runs once: on first entering the stage, or at an earlier validation. What it reads must be set before the add.
    virtual void initialize() {}
    /// Shows what was marked. The base lays the control out; so does the validation afterwards, if that is due again.
    virtual void draw();
    /// Inside `draw`: whether this aspect, or everything, was marked.
    bool isInvalid(std::string_view aspect = ALL) const;

    /// The size that the content asks for.
    virtual Size measure() { return {}; }
    /// Places the content in the size that the control got.
    virtual void arrange(Size /*size*/) {}
    /// A side that is not set is `NOT_A_NUMBER`.
    Size explicitSize() const { return _explicitSize; }
    /// The size that the control gets when its content asks for `wanted`.
    Size sizeFor(Size wanted) const;

    template <class T> void changeAspect(T& field, const T& value, std::string_view aspect) {
        if (field == value)
            return;
        field = value;
        invalidate(aspect);
    }
    template <class T> void changeLayout(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        requestLayout();
    }

    void onEnterStage() override;

private:
    friend class ValidationQueue;

    bool isDue() const { return !_marked.empty() || _layoutIsDue; }
    void setSide(double& side, double length);
    void initializeOnce();
    void layOut();
    void becomeDue();
    void requestParentLayout();

    Size _explicitSize{NOT_A_NUMBER, NOT_A_NUMBER};
    Size _minSize;
    Size _maxSize{UNBOUNDED, UNBOUNDED};
    Size _size;
    std::vector<std::string> _marked{ALL};
    std::vector<std::string> _drawing;
    bool _layoutIsDue = true;
    bool _enabled = true;
    bool _initialized = false;
    bool _created = false;
    bool _queued = false;
    bool _validating = false;
    bool _layingOut = false;
};

} // namespace velkaro
