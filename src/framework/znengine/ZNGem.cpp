/*
 * Draws a gem as up to three stacked images: the main texture, an optional secondary one and the
 * selection mark. A change of type runs from `setType` through `refresh`, which asks the asset
 * manager for both textures and replaces the images, and each replacement ends by restoring the
 * stacking order. The mark and the hint pulse are kept in fields so that later calls can remove
 * them. `destroy` animates the images away and reports the end by an event.
 */
#include "framework/znengine/ZNGem.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/animations/HighlightAnimation.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr double SWITCHED_OFF_ALPHA = 0.6;
constexpr double SECONDARY_DESTRUCTION_SCALE = 2;
constexpr double PULSE_TIME = 0.3;
constexpr double PULSE_SCALE = 1.2;
constexpr int PULSE_COUNT = 2;
constexpr double PULSE_PAUSE = 0.1;

} // namespace

ZNGem::ZNGem(Cell pos, std::string type, Ref<CustomAssetManager> assetManager)
    : _pos(pos), _type(std::move(type)), _assetManager(std::move(assetManager)) {}

void ZNGem::construct() {
    // The virtual `setType` is called here and not in the constructor, where a subclass's override
    // would not be reached.
    Sprite::construct();
    setType(_type);
}

void ZNGem::onDispose() {
    disposeAndClear(_pulse);
    Sprite::onDispose();
}

void ZNGem::setType(const std::string& type) {
    _type = type;
    if (!_type.empty())
        refresh();
}

void ZNGem::setEnabled(bool enabled) {
    setTouchable(enabled);
    setAlpha(enabled ? 1 : SWITCHED_OFF_ALPHA);
    _enabled = enabled;
}

void ZNGem::setSelected(bool selected) {
    // The exchange stores the new value and yields the old one, so the mark is rebuilt only on a
    // real change.
    if (std::exchange(_selected, selected) != selected)
        showSelection(selected);
}

void ZNGem::showSelection(bool selected) {
    disposeAndClear(_effect);
    if (selected)
        _effect = addMark(ZNGlobalModel::instance().gemsEffectLabel);
}

void ZNGem::destroy() {
    // Without a main image nothing plays and no event follows, so a caller must not wait for one.
    if (!_image)
        return;
    const auto& settings = ZNGlobalModel::instance();
    make<ScaleFadeAnimation>(_image, settings.gemsDestructionTime, settings.gemsDestructionScale, 0,
                             guard(&ZNGem::onDestroyed));
    // Only the main image's animation carries the callback, so two images still give one event.
    if (_secondaryImage)
        make<ScaleFadeAnimation>(_secondaryImage, settings.gemsDestructionTime, SECONDARY_DESTRUCTION_SCALE, 0, nullptr,
                                 Transition::EASE_IN_BACK);
}

void ZNGem::onDestroyed() {
    dispatchEventWith(ZNEventTypes::EVENT_DESTROYED, true);
}

void ZNGem::highlight(Callback<> onComplete) {
    // This puts the scale back first. Otherwise a call in mid-pulse could record a swollen scale,
    // such as 1.1, as the default.
    stopHighlight();
    _defaultScale = scale();
    _pulse = make<ScaleHighlightAnimation>(this, PULSE_TIME, PULSE_SCALE, _defaultScale, PULSE_COUNT, PULSE_PAUSE,
                                           std::move(onComplete));
    // A hint, which the board shows again and again while the player thinks.
    _pulse->setAmbient();
}

void ZNGem::stopHighlight() {
    if (!_pulse)
        return;
    disposeAndClear(_pulse);
    setScale(_defaultScale);
}

CustomAssetManager& ZNGem::assetManager() {
    if (!_assetManager)
        _assetManager = ZNGlobalModel::instance().globalAssetsManager();
    return *_assetManager;
}

Ref<Texture> ZNGem::textureForType(const std::string& type) {
    return assetManager().getTexture(type);
}

Ref<Texture> ZNGem::texture2ForType(const std::string& type) {
    // For "red" this asks for "red2".
    return assetManager().getTexture(type + "2");
}

void ZNGem::refresh() {
    changeMainTexture(textureForType(type()));
    changeSecondaryTexture(texture2ForType(type()));
}

void ZNGem::changeMainTexture(const Ref<Texture>& texture) {
    disposeAndClear(_image);
    _image = setImage(texture);
    // The new image was added above the others, so they have to be raised again.
    updateTextruesZIndexes();
}

void ZNGem::changeSecondaryTexture(const Ref<Texture>& texture) {
    if (!texture)
        return;
    disposeAndClear(_secondaryImage);
    _secondaryImage = setImage(texture);
    _secondaryImage->setTouchable(false);
    updateTextruesZIndexes();
}

Ref<Image> ZNGem::setImage(const Ref<Texture>& texture) {
    auto image = add<Image>(texture);
    image->alignPivot();
    return image;
}

Ref<Image> ZNGem::addMark(const std::string& textureName) {
    const auto texture = assetManager().getTexture(textureName);
    if (!texture) {
        log::warning("Missing texture {}", textureName);
        return nullptr;
    }
    auto mark = setImage(texture);
    mark->setTouchable(false);
    return mark;
}

void ZNGem::updateTextruesZIndexes() {
    // The order counts: whatever is raised last ends on top.
    bringToFront(_secondaryImage);
    bringToFront(_effect);
}

void ZNGem::bringToFront(const Ref<DisplayObject>& part) {
    // The parent test keeps a part that has left this gem from being added back.
    if (part && part->parent() == this)
        addChild(part);
}

} // namespace velkaro
