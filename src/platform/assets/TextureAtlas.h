#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <string_view>

namespace velkaro {

struct XmlElement;

/// Textures by name, which it also finds by the start of their names.
class TextureTable {
public:
    void add(const std::string& name, Ref<Texture> texture);
    /// Empty for a missing name.
    Ref<Texture> getTexture(std::string_view name) const;
    /// Sorted by name, ignoring case.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    const std::map<std::string, Ref<Texture>, std::less<>>& entries() const { return _textures; }

private:
    std::map<std::string, Ref<Texture>, std::less<>> _textures;
};

/// The named parts of one picture.
struct TextureAtlas : TextureTable {
    static bool isDescription(const XmlElement& document);
    /// Nothing when the description is malformed or a part lies outside the picture.
    static std::optional<TextureAtlas> create(Picture picture, const XmlElement& description);
    /// Reads two local files at once, and decodes the picture off the frame thread.
    static std::optional<TextureAtlas> fromFiles(const std::string& pictureUrl, const std::string& descriptionUrl);

    /// Disposing it frees the atlas.
    Ref<Texture> whole;
};

} // namespace velkaro
