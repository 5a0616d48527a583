/*
 * Shows a texture fitted into the control and can fetch it from a file or over HTTP. `load` clears
 * the old texture and passes the bytes to `decode`, which reads the picture in the background,
 * sets the texture and sends the outcome. `_loading` stands for the load under way: both of its
 * callbacks are tied to it, and `setTexture` and `onDispose` dispose it. A new texture asks for a
 * layout, where `measure` and `arrange` use it.
 */
#include "platform/ui/ImageLoader.h"

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void ImageLoader::construct() {
    Control::construct();
    _image = add<Image>();
}

void ImageLoader::onDispose() {
    disposeAndClear(_loading);
    Control::onDispose();
}

void ImageLoader::setTexture(Ref<Texture> texture) {
    // Ends any load under way, so that its result cannot replace the texture set here.
    disposeAndClear(_loading);
    changeLayout(_texture, texture);
}

void ImageLoader::setAlignment(HAlign hAlign, VAlign vAlign) {
    changeLayout(_hAlign, hAlign);
    changeLayout(_vAlign, vAlign);
}

void ImageLoader::load(const std::string& url) {
    // Must come before the new `_loading` is made, since `setTexture` disposes the current one.
    setTexture(nullptr);
    _loading = make<Object>();
    // An unreadable file and a failed request both go on with empty bytes, so every outcome is
    // reported from `decode`.
    if (FileSystem::isLocal(url))
        return decode(runtime().files().read(url).value_or(""), url, runtime().files().rereading(url));
    HttpRequest request;
    request.url = url;
    HttpHandlers handlers;
    handlers.onFinish = [this, url](const HttpResponse& response) {
        decode(response.succeeded() ? response.body : "", url);
    };
    runtime().http().send(_loading, request, std::move(handlers));
}

void ImageLoader::decode(std::string bytes, const std::string& url, Reread reread) {
    // Shared by the background task, which fills it, and the callback, which reads it.
    const auto picture = std::make_shared<std::optional<Picture>>();
    // Must be done before the bytes are moved into the task below.
    const std::optional<Picture> measured = Picture::measure(bytes);
    const Picture::Reduction reduction = measured ? Picture::reductionFor(measured->scale) : Picture::Reduction{};
    runtime().runInBackground([picture, bytes = std::move(bytes), reread = std::move(reread),
                               isShown = Picture::isShown(),
                               reduction] { *picture = Picture::readReduced(bytes, isShown, reread, reduction); },
                              _loading->guard([this, picture, url] {
                                  if (*picture)
                                      setTexture(Texture::fromPicture(std::move(**picture)));
                                  else
                                      log::warning("Cannot load the picture {}", url);
                                  // `load` emptied `_texture`, so it is set here only if this
                                  // picture was read.
                                  dispatchEventWith(_texture ? Event::COMPLETE : IO_ERROR);
                              }));
}

Size ImageLoader::measure() {
    if (!_texture)
        return {};
    const Size natural = _texture->size();
    const Size set = explicitSize();
    // A picture of 400 by 200 with a set width of 100 asks for 100 by 50. If the height is set as
    // well, `sizeFor` puts it in place of the 50.
    if (_maintainsAspectRatio && !std::isnan(set.width))
        return {set.width, natural.height * set.width / natural.width};
    if (_maintainsAspectRatio && !std::isnan(set.height))
        return {natural.width * set.height / natural.height, set.height};
    return natural;
}

void ImageLoader::arrange(Size size) {
    _image->setVisible(static_cast<bool>(_texture));
    if (!_texture)
        return;
    _image->setTexture(_texture);
    // The image takes the size of its new texture before the scales are worked out from that size.
    _image->readjustSize();
    _image->setScaleX(size.width / _texture->width());
    _image->setScaleY(size.height / _texture->height());
    // The smaller scale fits both sides: 400 by 200 in 100 by 100 gives 0.25 and 0.5, so 0.25 is
    // used and the picture becomes 100 by 50.
    if (_maintainsAspectRatio)
        _image->setScale(std::min(_image->scaleX(), _image->scaleY()));
    // Comes after scaling, because the spare room depends on the scaled size. In that example 50
    // is spare in height, and the middle puts y at 25.
    _image->setPosition((size.width - _image->width()) * shareOf(_hAlign),
                        (size.height - _image->height()) * shareOf(_vAlign));
}

} // namespace velkaro
