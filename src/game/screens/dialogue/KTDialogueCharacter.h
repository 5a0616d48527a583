#pragma once

#include "framework/zngameengine/models/templates/ZNGESceneTemplate.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Image;
class KTTextBalloon;

/// A speaker with a balloon over their head. Both are invisible until they enter.
class KTDialogueCharacter final : public Sprite {
public:
    KTDialogueCharacter(ZNGEDialogTemplate line, const AssetManager& assets, double viewWidth, double viewHeight);

    const std::string& dialogActor() const { return dialog.actor; }

    void enterAnimation(Callback<> onComplete = {});
    /// A speaker who is faded over stays, and calls back at once.
    void exitAnimation(std::string_view type, Callback<> onComplete = {});
    void updateDialogText(const std::string& text, Callback<> onComplete = {});
    void hideDialog();

    /// The line being said.
    ZNGEDialogTemplate dialog;

private:
    void setBalloonText(const std::string& text);
    void fadeBalloonIn(Callback<> onComplete);
    double offStageX() const;

    double _viewWidth;
    Ref<Image> _figure;
    Ref<KTTextBalloon> _balloon;
};

} // namespace velkaro
