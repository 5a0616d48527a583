#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class IAnimation;

struct ZNGEHeaderFooterParams {
    std::string textFormatID{};
    int horizontalMargin = 8;
    int verticalMargin = 8;
    /// In seconds.
    double showAnimDuration = 0.5;
    double hideAnimDuration = 0.3;
    double height = NOT_A_NUMBER;
};

/// How the screen manager drives its two bars: it sets the parameters, draws once, then shows and hides.
class IHeaderFooter {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void draw() = 0;
    virtual const ZNGEHeaderFooterParams& params() const = 0;
    virtual void setParams(ZNGEHeaderFooterParams params) = 0;

protected:
    ~IHeaderFooter() = default;
};

/// A bar that slides in and out. It takes touches only while it stands in its place.
class ZNGEHeaderFooter : public Sprite, public IHeaderFooter {
public:
    void show() override;
    void hide() override;
    /// An override calls its base first.
    void draw() override { setY(startingY()); }
    const ZNGEHeaderFooterParams& params() const override { return _params; }
    void setParams(ZNGEHeaderFooterParams params) override { _params = std::move(params); }

protected:
    /// Where it stands when shown, and when hidden.
    virtual int startingY() const { return 0; }
    virtual int endingY() const { return -100; }
    void onDispose() override;

private:
    void slide(double y, double alpha, double duration, Callback<> onEnd);

    ZNGEHeaderFooterParams _params;
    Ref<IAnimation> _animation;
};

} // namespace velkaro
