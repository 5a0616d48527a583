/*
 * Shows the hero's main picture, named after the atlas, and offers empty attack and defence hooks
 * for subclasses to animate. heroImage is empty until the base class's init has called draw.
 */
#pragma once

#include "framework/zngameengine/models/vo/ZNGEAttackVO.h"
#include "framework/zngameengine/screens/game/ZNGEHeroView.h"

namespace velkaro {

/// A hero's body, standing on the view's origin.
class ZNGEHeroActionView : public ZNGEHeroView {
public:
    std::string mainImageLabel() const { return atlasName() + "_main"; }
    const Ref<Image>& heroImage() const { return _heroImage; }
    std::string tweenTransition() const override { return "easeOut"; }

    virtual void animAttack(const ZNGEAttackVO& /*attack*/) {}
    virtual void animDeffense(const ZNGEAttackVO& /*attack*/) {}

protected:
    void draw() override;

private:
    Ref<Image> _heroImage;
};

} // namespace velkaro
