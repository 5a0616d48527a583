#pragma once

#include "platform/render/SharedPages.h"

namespace velkaro {

class DisplayObject;

/// A texture that display objects are drawn into, at the screen's density. It starts transparent. A small one shares a
/// page with others, so that they are drawn in one batch.
class RenderTexture : public Texture {
public:
    RenderTexture(double width, double height);

    /// Draws the object over what is there, as it looks now and placed as in a parent. The object and its textures may
    /// be disposed right after. Controls must have been validated.
    void draw(const Ref<DisplayObject>& object);
    /// The same with the object's own origin at the corner, whatever its position, pivot, scale and rotation.
    void drawUnplaced(const Ref<DisplayObject>& object);
    void clear();
    /// Draws what it holds into its pixels now and lets go of the drawing, and so of the pages that it draws from: they
    /// may be freed at once. It then shows those pixels as they stand and can be drawn into no more, and a lost context
    /// leaves it clear. A small one that shares a page keeps its drawing.
    void flatten();

protected:
    void onDispose() override;

private:
    RenderTexture(Size size, double scale);
    RenderTexture(Size size, double scale, SharedPages::Drawing place);

    DrawList* drawing() const;
    void record(DisplayObject& object, bool placed);
    void drawingChanged();

    /// Its part of a shared page, if it has one.
    std::shared_ptr<TexturePage::DrawnPart> _part;
    /// In the page's pixels.
    Rectangle _pixels;
};

} // namespace velkaro
