#pragma once

#include "platform/render/Texture.h"

namespace velkaro {

/// Pages that small pictures painted at run time have in common, so that many of them, texts above all, are drawn in
/// one batch. Each picture is painted when it is first drawn, into its own place on a page, and again only after a
/// lost context. Its place goes to another picture once it is disposed or freed, so a drawing that is kept for later,
/// such as a render texture's, must not use it.
class SharedPages {
public:
    /// Like `Texture::fromPainter`; a picture too large to share a page gets one of its own.
    static Ref<Texture> add(int columns, int rows, double scale, std::function<Bitmap()> paint);
};

} // namespace velkaro
