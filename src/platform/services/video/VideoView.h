#pragma once

#include "platform/display/Sprite.h"
#include "platform/services/video/VideoDecoder.h"

namespace velkaro {

class DelayedCall;
class Image;
class Sound;
class SoundChannel;
struct HttpResponse;

/// Fetches an MP4 and plays it, with its sound, decoding each frame on another thread while the one before is shown.
/// It is black until then, stands still while the application is deactivated, and sends the notices of `VideoService`.
class VideoView final : public Sprite {
public:
    VideoView(std::string url, Size size) : _url(std::move(url)), _size(size) {}

    /// Does nothing until it is ready.
    void play();

private:
    void construct() override;
    void onDispose() override;
    void open(const HttpResponse& response);
    void pause();
    void resume();
    double position() const;
    void advance();
    void show(Bitmap picture);
    void decodeNext();
    void stop();
    void fail(std::string code, std::string description);

    std::string _url;
    Size _size;
    Ref<Image> _picture;
    std::shared_ptr<VideoDecoder> _decoder;
    double _length = 0;
    std::optional<VideoFrame> _nextFrame;
    Ref<Sound> _sound;
    Ref<SoundChannel> _channel;
    /// Set while it plays.
    Ref<DelayedCall> _ticker;
    /// The milliseconds played before the last resumption, and the uptime of that.
    double _played = 0;
    std::optional<double> _resumedAt;
};

} // namespace velkaro
