#pragma once

#include "framework/znengine/ZNGrid.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class CustomAssetManager;
class IAnimation;
class Image;
class Texture;
class ZNGem;

using GemList = std::vector<Ref<ZNGem>>;

/// One gem, with its origin at its centre. The board places it; it never moves itself.
class ZNGem : public Sprite {
public:
    /// Without a label it draws nothing; without an asset manager it uses the settings' shared one.
    explicit ZNGem(Cell pos, std::string type = {}, Ref<CustomAssetManager> assetManager = {});

    Cell pos() const { return _pos; }
    void setPos(Cell pos) { _pos = pos; }

    virtual std::string type() const { return _type; }
    virtual void setType(const std::string& type);

    /// A disabled gem is dimmed and takes no touches. This reads false until it is first set.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    const Ref<Image>& image() const { return _image; }
    const Ref<Image>& secondaryImage() const { return _secondaryImage; }

    /// Plays the gem's destruction, then sends `EVENT_DESTROYED`.
    virtual void destroy();

    /// Pulses twice, as a hint.
    void highlight(Callback<> onComplete = {});
    void stopHighlight();

protected:
    void construct() override;
    void onDispose() override;

    virtual void showSelection(bool selected);
    /// Raises the secondary image, and the selection mark above it.
    virtual void updateTextruesZIndexes();

    CustomAssetManager& assetManager();
    Ref<Texture> textureForType(const std::string& type);
    /// Draws the textures of the present type.
    void refresh();
    /// Without a texture the present image stays.
    void changeSecondaryTexture(const Ref<Texture>& texture);
    /// Adds an image on top, centred.
    Ref<Image> setImage(const Ref<Texture>& texture);
    /// The same for a mark that takes no touches. A missing texture is logged, and gives none.
    Ref<Image> addMark(const std::string& textureName);
    void bringToFront(const Ref<DisplayObject>& part);
    void onDestroyed();

    Ref<Image> _secondaryImage;
    Ref<Image> _effect;

private:
    Ref<Texture> texture2ForType(const std::string& type);
    void changeMainTexture(const Ref<Texture>& texture);

    Cell _pos;
    std::string _type;
    Ref<CustomAssetManager> _assetManager;
    Ref<Image> _image;
    bool _enabled = false;
    bool _selected = false;
    Ref<IAnimation> _pulse;
    double _defaultScale = 1;
};

} // namespace velkaro
