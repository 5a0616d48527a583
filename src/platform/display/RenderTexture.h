#pragma once

#include "platform/render/Texture.h"

namespace velkaro {

class DisplayObject;

/// A texture that display objects are drawn into, at the screen's density. It starts transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(double width, double height);

    /// Draws the object over what is there, as it looks now and placed as in a parent. The object and its textures may
    /// be disposed right after. Controls must have been validated.
    void draw(const Ref<DisplayObject>& object);
    /// The same with the object's own origin at the corner, whatever its position, pivot, scale and rotation.
    void drawUnplaced(const Ref<DisplayObject>& object);
    void clear();

private:
    RenderTexture(Size size, double scale);

    void record(DisplayObject& object, bool placed);
};

} // namespace velkaro
