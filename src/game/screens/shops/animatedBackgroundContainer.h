#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class Texture;
class ZNGECustomAssetManager;

/// The sections' backgrounds. While their pages scroll, the neighbour's fades in over the current one.
class animatedBackgroundContainer final : public Sprite {
public:
    animatedBackgroundContainer(const Ref<ZNGECustomAssetManager>& assetManager,
                                const TemplateList<ZNGESectionPackTemplate>& sections);

    /// Both listen to the pages' scroller: for each movement, and for its end.
    void onTransition(const Event& event);
    void onTransitionFinished(const Event& event);

private:
    void showCurrent();
    void showNeighbour();
    void show(Image& picture, int section) const;

    std::vector<Ref<Texture>> _textures;
    Ref<Image> _currentPicture;
    Ref<Image> _neighbourPicture;
    int _current = 0;
    int _direction = 1;
};

} // namespace velkaro
