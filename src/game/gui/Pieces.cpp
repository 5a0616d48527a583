/*
 * Builds the pictures, texts, bars and effects that the GUI is put together from, and adds most of
 * them to a parent given by the caller. Textures are looked up through textureOf, which logs a
 * missing one and returns null. The picture helpers accept that null and still return an image,
 * hidden or empty, so callers can go on without a check. addParticles is different: it returns
 * null when it lacks something, and its callers must expect that.
 */
#include "game/gui/Pieces.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "library/localization/Locale.h"
#include "platform/core/Log.h"
#include "platform/display/Filters.h"
#include "platform/display/FrameClip.h"
#include "platform/display/SlicedImage.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr const char* SPINNER_FRAMES = "loadingAnim";
/// Around a turning ring's square, for the filtering at its rim.
constexpr double RING_MARGIN = 2;
constexpr double SPINNER_FRAME_RATE = 20;

} // namespace

Ref<Texture> guiTexture(std::string_view name) {
    return textureOf(&uiAssetManager(), name);
}

Ref<Texture> textureOf(const AssetManager* assets, std::string_view name) {
    Ref<Texture> texture = assets ? assets->getTexture(name) : nullptr;
    if (!texture)
        log::warning("Missing texture {}", name);
    return texture;
}

void showTexture(Image& image, const Ref<Texture>& texture) {
    // Without a texture the image is only hidden, so a later call with one brings it back.
    image.setVisible(static_cast<bool>(texture));
    if (!texture)
        return;
    image.setTexture(texture);
    image.readjustSize();
}

Ref<Image> addImage(Sprite& parent, const Ref<Texture>& texture, Point corner) {
    auto image = parent.add<Image>();
    showTexture(*image, texture);
    image->setPosition(corner);
    return image;
}

Ref<Image> addGuiImage(Sprite& parent, std::string_view name, Point corner) {
    return addImage(parent, guiTexture(name), corner);
}

Ref<Image> addCenteredImage(Sprite& parent, const Ref<Texture>& texture, Point center, Size room) {
    auto image = parent.add<Image>();
    // The texture has to come first, because the pivot and the scale are both worked out from the
    // image's size.
    showTexture(*image, texture);
    image->alignPivot();
    image->setPosition(center);
    // The 1.0 stops small pictures from growing: in a room of 100 by 100, a picture of 200 by 100
    // is scaled by 0.5 and one of 50 by 50 stays as it is.
    if (texture)
        image->setScale(std::min({1.0, room.width / image->width(), room.height / image->height()}));
    return image;
}

Ref<Image> addBackdropPart(Sprite& parent, const Ref<Texture>& texture, const Rectangle& box, double share) {
    // Without cuts the list holds exactly one picture, stretched or not, so front has something to
    // return.
    return addBackdropParts(parent, texture, box, share, {}).front();
}

std::vector<Ref<Image>> addBackdropParts(Sprite& parent, const Ref<Texture>& texture, const Rectangle& box,
                                         double share, const std::vector<double>& cuts) {
    const double spare = texture ? texture->height() - box.height : 0;
    // A picture no higher than the box has no part to choose, so it is stretched whole and the
    // cuts are ignored. A missing one ends here too, as a single hidden image.
    if (spare <= 0) {
        const auto image = addImage(parent, texture, {box.x, box.y});
        if (texture)
            image->setSize(box.width, box.height);
        return {image};
    }
    std::vector<double> edges{0};
    // The cuts must ascend: one that is not beyond the last edge kept, or not inside the box, is
    // passed over.
    for (const double cut : cuts)
        if (cut > edges.back() && cut < box.height)
            edges.push_back(std::round(cut));
    edges.push_back(box.height);
    // For a picture 300 high, a box 200 high, a share of 0.5 and cuts at 50 and 120, the spare
    // height is 100 and top is 50. The edges 0, 50, 120 and 200 then give parts 50, 70 and 80
    // high, taken from 50, 100 and 170 in the picture.
    const double top = std::round(spare * share);
    std::vector<Ref<Image>> images;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double height = edges[i + 1] - edges[i];
        const auto image =
            addImage(parent, texture->part({0, top + edges[i], texture->width(), height}), {box.x, box.y + edges[i]});
        image->setSize(box.width, height);
        images.push_back(image);
    }
    return images;
}

double shareCentredOn(const Ref<Texture>& texture, const Rectangle& box, double y) {
    const double spare = texture ? texture->height() - box.height : 0;
    // The middle of the picture falls on y when the part starts at half its height less the
    // distance of y from the box's top. With a picture 300 high and a box 200 high, a y 100 below
    // the top gives (150 - 100) / 100 = 0.5. The clamp keeps the part inside the picture.
    return spare > 0 ? std::clamp((texture->height() / 2 - (y - box.y)) / spare, 0.0, 1.0) : 0;
}

void showStars(Sprite& holder, std::string_view starName, int count, Point step) {
    // The old stars go first, so repeated calls replace the line instead of adding to it.
    holder.disposeChildren();
    for (int star = 0; star < count; ++star)
        addCenteredImage(holder, guiTexture(starName), step * star);
}

Ref<FrameClip> addSpinner(Sprite& parent, Point center) {
    auto spinner = parent.add<FrameClip>(uiAssetManager().getTextures(SPINNER_FRAMES), SPINNER_FRAME_RATE);
    spinner->alignPivot();
    spinner->setPosition(center);
    // Touches are not caught by the spinner.
    spinner->setTouchable(false);
    return spinner;
}

Ref<ParticleSystem> addParticles(Sprite& parent, const AssetManager& assets, std::string_view name) {
    const auto configuration = assets.getXml(name);
    if (!configuration)
        log::warning("Missing emitter {}", name);
    // The texture is looked up even when the configuration is missing, so that one run logs both.
    const Ref<Texture> texture = textureOf(&assets, name);
    return configuration && texture ? parent.add<ParticleSystem>(configuration, texture) : nullptr;
}

void addTurningRing(Sprite& parent, const Ref<Texture>& texture, Point center, Color color, double seconds,
                    int direction) {
    // A ring lies within the circle inscribed in its picture, so it never leaves the picture's upright square as it
    // turns. Clipped to that square, each frame redraws only the square, not the larger one around the turned corners.
    const auto holder = parent.add<Sprite>();
    holder->setPosition(center);
    holder->setTouchable(false);
    const Ref<Image> ring = addCenteredImage(*holder, texture, {});
    const double side = std::max(ring->width(), ring->height()) + 2 * RING_MARGIN;
    // The clip belongs to the holder, which does not turn, and is centred on its origin, where the
    // ring has its pivot. A ring 60 wide and high gets a square of 64, from -32 to 32.
    holder->setClipRect(Rectangle{-side / 2, -side / 2, side, side});
    ring->setFilter(tintFilter(color));
    tween(ring, ring, seconds).rotation(direction * 2 * PI).ease(easing::LINEAR).repeat(Tween::FOR_EVER);
}

Ref<Image> makeBarSkin(const Ref<Texture>& texture, double cap, double middle) {
    // An empty image stands in for a missing texture, so callers can set filters or visibility on
    // the skin without a null check.
    return texture ? Ref<Image>(make<ThreeSliceImage>(texture, cap, middle)) : make<Image>();
}

Tween& glideBar(const Ref<ProgressBar>& bar, double value, double seconds) {
    // The bar itself is the tween's target, which is what lets KTStaminaGauge ask isTweening about
    // it. The tween is returned so that callers can add to it.
    return tween(bar, bar, seconds).to(&ProgressBar::value, &ProgressBar::setValue, value).ease(easing::CUBIC_IN);
}

Ref<ZNGETextField> addText(Sprite& parent, const char* formatId, const Rectangle& box, const std::string& text,
                           HAlign align) {
    auto field =
        ZNGETextManager::getTextfield(formatId, {}, ZNGETextFormat::VALIGN_CENTER, 0, 0,
                                      {.text = text, .x = box.x, .y = box.y, .width = box.width, .height = box.height});
    field->setHAlign(align);
    parent.addChild(field);
    return field;
}

std::string textOf(std::string_view key) {
    return Locale::getInstance().getText(key);
}

} // namespace velkaro
