/*
 * Keeps textures by name and cuts one picture into named parts as an XML description says.
 * `create` reads and checks every part in pixels, converts it to units by the scale, and only then
 * makes the texture and its parts, so a bad entry leaves nothing half built. `fromFiles` feeds it
 * from two files and starts the decoding of the picture.
 */
#include "platform/assets/TextureAtlas.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Picture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Xml.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Both rectangles are in units, already divided by the scale.
struct Part {
    std::string name;
    Rectangle region;
    std::optional<Rectangle> frame;
};

/// In pixels. Nothing without a size.
std::optional<Rectangle> readRectangle(const XmlElement& element, const std::array<const char*, 4>& keys) {
    // A missing number counts as 0, so a missing width or height makes the area empty and the
    // result nothing.
    const Rectangle area{element.number(keys[0]).value_or(0), element.number(keys[1]).value_or(0),
                         element.number(keys[2]).value_or(0), element.number(keys[3]).value_or(0)};
    // The position counts by its absolute value, since a frame may begin at negative coordinates.
    const double extent = std::max({std::abs(area.x), std::abs(area.y), area.width, area.height});
    return area.isEmpty() || extent > Picture::MAX_SIDE ? std::nullopt : std::optional(area);
}

std::optional<Part> readPart(const XmlElement& element, const Picture& picture, double scale) {
    const auto name = element.attribute("name");
    const auto region = readRectangle(element, {"x", "y", "width", "height"});
    // Compared in pixels, before the scale is applied, as the picture's size is in pixels too.
    if (!name || !region || region->x < 0 || region->y < 0 || region->right() > picture.width ||
        region->bottom() > picture.height)
        return std::nullopt;
    const auto inUnits = [scale](const Rectangle& area) {
        // At scale 2 a region of 128 by 32 pixels at x 64 becomes 64 by 16 units at x 32.
        return Rectangle{area.x / scale, area.y / scale, area.width / scale, area.height / scale};
    };
    // The frame may reach beyond the picture, unlike the region. Without a usable one the part
    // still counts.
    const auto frame = readRectangle(element, {"frameX", "frameY", "frameWidth", "frameHeight"});
    return Part{*name, inUnits(*region), frame ? std::optional(inUnits(*frame)) : std::nullopt};
}

} // namespace

void TextureTable::add(const std::string& name, Ref<Texture> texture) {
    // A name that is already there gets the new texture.
    _textures[name] = std::move(texture);
}

Ref<Texture> TextureTable::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> TextureTable::getTextures(std::string_view prefix) const {
    std::multimap<std::string, Ref<Texture>> sorted;
    // The map is in byte order, so names with one prefix lie side by side and the walk can stop at
    // the first that differs.
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry)
        sorted.emplace(text::lowerCased(entry->first), entry->second);
    std::vector<Ref<Texture>> textures;
    for (const auto& [name, texture] : sorted)
        textures.push_back(texture);
    return textures;
}

bool TextureAtlas::isDescription(const XmlElement& document) {
    return document.name == "TextureAtlas";
}

std::optional<TextureAtlas> TextureAtlas::create(Picture picture, const XmlElement& description) {
    // The description's scale goes before the one that the picture carries.
    const double scale = description.number("scale").value_or(picture.scale);
    if (!isDescription(description) || !Picture::isValidScale(scale))
        return std::nullopt;
    // The parts have to be read first: they are checked against the picture's size, and the
    // picture is moved away below.
    std::vector<Part> parts;
    for (const XmlElement& element : description.children) {
        if (element.name != "SubTexture")
            continue;
        std::optional<Part> part = readPart(element, picture, scale);
        if (!part)
            return std::nullopt;
        parts.push_back(std::move(*part));
    }

    TextureAtlas atlas;
    atlas.whole = Texture::fromPicture(std::move(picture), scale);
    for (const Part& part : parts)
        atlas.add(part.name, atlas.whole->part(part.region, part.frame));
    return atlas;
}

std::optional<TextureAtlas> TextureAtlas::fromFiles(const std::string& pictureUrl, const std::string& descriptionUrl) {
    const FileSystem& files = runtime().files();
    auto picture = Picture::read(files.read(pictureUrl).value_or(""), false, files.rereading(pictureUrl));
    const auto description = XmlElement::parse(files.read(descriptionUrl).value_or(""));
    auto atlas = picture && description ? create(std::move(*picture), *description) : std::nullopt;
    if (!atlas)
        log::warning("Cannot read the atlas {}", descriptionUrl);
    else
        // Made before anything is loaded, such as the loading screen's icon, which the start-up would wait for.
        atlas->whole->decodeInBackground();
    return atlas;
}

} // namespace velkaro
