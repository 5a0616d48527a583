/*
 * Takes in what a hero view shows, has the subclass draw it and start its entry, and lets
 * subclasses add pictures by texture name.
 */
#include "framework/zngameengine/screens/game/ZNGEHeroView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace velkaro {

void ZNGEHeroView::init(Ref<ZNGECustomAssetManager> assetManager, Ref<ZNGEHeroVO> hero, double delay, Point endingPos,
                        Point deltaPos) {
    _assetManager = std::move(assetManager);
    _hero = std::move(hero);
    _delay = delay;
    _endingPos = endingPos;
    _deltaPos = deltaPos;
    // Both hooks may read the fields stored above, and the entry may need the pictures that
    // drawing adds.
    draw();
    startInitialAnimations();
}

std::string ZNGEHeroView::atlasName() const {
    log::debug("WARNING - ZNGEHeroView.atlasName: Comprobar!");
    return _hero->templateID();
}

Ref<Image> ZNGEHeroView::addImage(Sprite& parent, std::string_view name, Point corner) const {
    const Ref<Texture> texture = _assetManager->getTexture(name);
    if (!texture)
        log::warning("Missing texture {}", name);
    // An image comes back even without a texture, so callers place and size it without a check.
    Ref<Image> image = texture ? parent.add<Image>(texture) : parent.add<Image>();
    image->setPosition(corner);
    return image;
}

} // namespace velkaro
