#pragma once

#include "platform/render/Texture.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Control.h"

namespace velkaro {

class Image;

/// A picture that may be missing or still to come. It measures as the picture, and fits that into any other size.
class ImageLoader : public Control {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit ImageLoader(Ref<Texture> texture = nullptr) : _texture(std::move(texture)) {}

    const Ref<Texture>& texture() const { return _texture; }
    /// An empty texture shows nothing.
    void setTexture(Ref<Texture> texture);
    /// Loads a local or remote picture, then sends `COMPLETE` or `IO_ERROR`.
    void load(const std::string& url);

    /// On at first. When off the picture is stretched.
    void setMaintainAspectRatio(bool maintains) { changeLayout(_maintainsAspectRatio, maintains); }
    /// Where the picture stands in spare room; in the middle at first.
    void setAlignment(HAlign hAlign, VAlign vAlign);

protected:
    void construct() override;
    void onDispose() override;
    Size measure() override;
    void arrange(Size size) override;

private:
    void decode(std::string bytes, const std::string& url, Reread reread = {});

    Ref<Texture> _texture;
    Ref<Image> _image;
    /// Owns the load under way.
    Ref<Object> _loading;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    bool _maintainsAspectRatio = true;
};

} // namespace velkaro
