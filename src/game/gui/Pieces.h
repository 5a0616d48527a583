#pragma once

#include "framework/zngameengine/text/ZNGETextField.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class FrameClip;
class ParticleSystem;
class ProgressBar;
class Tween;

// The small steps from which popups, tiles and rows are put together. A missing picture is logged, and drawn as
// nothing.

Ref<Texture> guiTexture(std::string_view name);
Ref<Texture> textureOf(const AssetManager* assets, std::string_view name);
/// At the texture's own size; empty for none.
void showTexture(Image& image, const Ref<Texture>& texture);

Ref<Image> addImage(Sprite& parent, const Ref<Texture>& texture, Point corner = {});
/// A picture of the GUI with its corner at `corner`.
Ref<Image> addGuiImage(Sprite& parent, std::string_view name, Point corner = {});
/// Pivoted on its centre, and made smaller if it does not fit `room`.
Ref<Image> addCenteredImage(Sprite& parent, const Ref<Texture>& texture, Point center,
                            Size room = {UNBOUNDED, UNBOUNDED});
/// A backdrop that fills `box`: the part of the picture as high as the box, taken at `share` of the height that the
/// picture has to spare (0 its top, 0.5 its middle), or the whole picture stretched where it is lower than the box.
Ref<Image> addBackdropPart(Sprite& parent, const Ref<Texture>& texture, const Rectangle& box, double share = 0.5);
/// The same as pictures one above the other, each from one of `cuts` (heights from the top of the box) to the next, so
/// that they can be touched apart.
std::vector<Ref<Image>> addBackdropParts(Sprite& parent, const Ref<Texture>& texture, const Rectangle& box,
                                         double share, const std::vector<double>& cuts);
/// The share for `addBackdropPart` that puts the middle of the picture as near to `y` as the box allows.
double shareCentredOn(const Ref<Texture>& texture, const Rectangle& box, double y);
/// Replaces the children of `holder` with a line of stars, the first centred on its origin.
void showStars(Sprite& holder, std::string_view starName, int count, Point step);
Ref<FrameClip> addSpinner(Sprite& parent, Point center);
/// The emitter whose configuration and texture share that name; none if either is missing.
Ref<ParticleSystem> addParticles(Sprite& parent, const AssetManager& assets, std::string_view name);

/// A tinted picture that turns for ever, once in `seconds`; a `direction` of -1 is anticlockwise.
void addTurningRing(Sprite& parent, const Ref<Texture>& texture, Point center, Color color, double seconds,
                    int direction);

/// A three-slice picture for a bar, by the widths of its left cap and its middle.
Ref<Image> makeBarSkin(const Ref<Texture>& texture, double cap, double middle);
/// Moves a bar to a value, slowly at first.
Tween& glideBar(const Ref<ProgressBar>& bar, double value, double seconds);

/// A text in the vertical middle of `box`, drawn smaller if it does not fit.
Ref<ZNGETextField> addText(Sprite& parent, const char* formatId, const Rectangle& box, const std::string& text = {},
                           HAlign align = HAlign::Center);
/// The text of a key in the current language.
std::string textOf(std::string_view key);
/// The same, followed by a colon.
inline std::string titleOf(std::string_view key) {
    return textOf(key) + ":";
}

} // namespace velkaro
