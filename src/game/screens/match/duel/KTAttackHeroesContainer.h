#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ZNGECustomAssetManager;

/// The pictures of the two attacking heroes, which grow with the stage's height.
class KTAttackHeroesContainer final : public Sprite {
public:
    explicit KTAttackHeroesContainer(Ref<ZNGECustomAssetManager> assetManager);

    void startUser(const std::string& id);
    void startRival(const std::string& id);
    /// Slides both out, then sends `ATTACK_FINISHED`.
    void resolve();

private:
    /// `facing` is 1 for the hero who looks right from the left edge, and -1 for the other.
    Ref<Image> slideIn(const std::string& id, int facing);
    void addGhost(const Image& hero, double restingX);

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<Image> _userImage;
    Ref<Image> _rivalImage;
};

} // namespace velkaro
