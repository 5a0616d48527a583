#include "platform/services/video/VideoView.h"

#include "platform/audio/Sound.h"
#include "platform/display/Image.h"
#include "platform/gestures/Gestures.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/VideoService.h"

namespace velkaro {

namespace {

constexpr double TICK_SECONDS = 1.0 / 60;
constexpr const char* NETWORK_ERROR = "network";
constexpr const char* FORMAT_ERROR = "format";

struct OpenedVideo {
    std::shared_ptr<VideoDecoder> decoder;
    std::optional<VideoFrame> firstFrame;
    std::shared_ptr<const SoundData> sound;
};

} // namespace

void VideoView::construct() {
    Sprite::construct();
    add<Quad>(_size.width, _size.height, Colors::BLACK);
    make<TapGesture>(this, [this] { dispatchEventWith(VideoService::TAPPED); });
    runtime().application().addEventListener(ApplicationEvent::DEACTIVATE, this, &VideoView::pause);
    runtime().application().addEventListener(ApplicationEvent::ACTIVATE, this, &VideoView::resume);

    HttpRequest request;
    request.url = _url;
    HttpHandlers handlers;
    handlers.onFinish = guard(&VideoView::open);
    runtime().http().send(this, request, handlers);
}

void VideoView::onDispose() {
    stop();
    if (_picture)
        _picture->texture()->dispose();
    Sprite::onDispose();
}

void VideoView::open(const HttpResponse& response) {
    if (!response.succeeded())
        return fail(NETWORK_ERROR,
                    response.error.empty() ? "Status " + std::to_string(response.status) : response.error);
    const auto video = std::make_shared<OpenedVideo>();
    const auto read = [video, bytes = response.body]() mutable {
        video->decoder = std::make_shared<VideoDecoder>(std::move(bytes));
        video->firstFrame = video->decoder->nextFrom(0);
        video->sound = SoundData::decode(video->decoder->bytes());
    };
    runtime().runInBackground(read, guard([this, video] {
                                  if (!video->firstFrame)
                                      return fail(FORMAT_ERROR, "The file is no video");
                                  _decoder = video->decoder;
                                  _length = _decoder->length();
                                  _nextFrame = std::move(video->firstFrame);
                                  if (video->sound)
                                      _sound = make<Sound>("video", video->sound);
                                  dispatchEventWith(VideoService::READY);
                              }));
}

void VideoView::play() {
    if (!_decoder || _ticker)
        return;
    _ticker = frameClock().repeatCall(this, TICK_SECONDS, [this] { advance(); });
    if (runtime().isActive())
        resume();
}

void VideoView::pause() {
    _played = position();
    _resumedAt.reset();
    disposeAndClear(_channel);
}

void VideoView::resume() {
    if (!_ticker || _resumedAt)
        return;
    _resumedAt = runtime().uptime();
    if (_sound)
        _channel = _sound->play(_played);
}

double VideoView::position() const {
    return _played + (_resumedAt ? runtime().uptime() - *_resumedAt : 0);
}

void VideoView::advance() {
    if (position() >= _length) {
        stop();
        dispatchEventWith(VideoService::ENDED);
    } else if (_nextFrame && _nextFrame->time <= position()) {
        show(std::exchange(_nextFrame, std::nullopt)->picture);
        decodeNext();
    }
}

void VideoView::show(Bitmap picture) {
    if (_picture)
        return _picture->texture()->setPixels(std::move(picture));
    _picture = add<Image>(Texture::fromBitmap(std::move(picture)));
    _picture->setWidth(_size.width);
    _picture->setHeight(_size.height);
}

// Frames that are already late are passed over, so a slow machine keeps step with the sound.
void VideoView::decodeNext() {
    const auto frame = std::make_shared<std::optional<VideoFrame>>();
    runtime().runInBackground([frame, decoder = _decoder, time = position()] { *frame = decoder->nextFrom(time); },
                              guard([this, frame] {
                                  _nextFrame = std::move(*frame);
                                  if (_decoder && _decoder->isDamaged())
                                      fail(FORMAT_ERROR, "The video is damaged");
                              }));
}

void VideoView::stop() {
    pause();
    disposeAndClear(_ticker);
    _decoder.reset();
}

void VideoView::fail(std::string code, std::string description) {
    stop();
    dispatchEventWith(VideoService::ERROR, false, VideoService::Failure{std::move(code), std::move(description)});
}

} // namespace velkaro
