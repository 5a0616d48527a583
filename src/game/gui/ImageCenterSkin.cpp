/*
 * Fits one picture to a control's size, each axis on its own: the size asked for is stored, then
 * the picture is shifted or stretched.
 */
#include "game/gui/ImageCenterSkin.h"

namespace velkaro {

ImageCenterSkin::ImageCenterSkin(Ref<DisplayObject> picture, bool horizAlign, bool vertAlign)
    : _picture(std::move(picture)), _horizAlign(horizAlign), _vertAlign(vertAlign) {
    addChild(_picture);
}

void ImageCenterSkin::setWidth(double width) {
    _size.width = width;
    if (_horizAlign)
        _picture->setX((width - _picture->width()) / 2);
    else
        _picture->setWidth(width);
}

void ImageCenterSkin::setHeight(double height) {
    _size.height = height;
    if (_vertAlign)
        _picture->setY((height - _picture->height()) / 2);
    else
        _picture->setHeight(height);
}

} // namespace velkaro
