/*
 * Shows the intro video at full screen height and reports when it is over. construct() creates the
 * player if the service supports it, READY starts playback, and the end or a tap leads to close(),
 * which disposes the object and runs the callback.
 */
#include "game/gui/KTMediaPlayer.h"

#include "game/globals/KTConstants.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/VideoService.h"

namespace velkaro {

namespace {

constexpr Size VIDEO_SIZE{608, 1080};

void trace(const std::string& line) {
    log::debug(">>>VIDEOPLAYER>>>>>{}", line);
}

} // namespace

void KTMediaPlayer::construct() {
    Object::construct();
    keepUntilDisposed();
    try {
        if (deviceService<VideoService>().isSupported())
            return createPlayer();
    } catch (const std::exception& error) {
        trace(error.what());
    }
    // Reached both when video is unsupported and when creating the player throws.
    close();
}

void KTMediaPlayer::onDispose() {
    try {
        // Stays null if no player was attempted. Exceptions are caught so that the base class
        // still gets its turn.
        if (_video)
            _video->removePlayer();
    } catch (const std::exception& error) {
        trace(error.what());
    }
    Object::onDispose();
}

void KTMediaPlayer::createPlayer() {
    _video = &deviceService<VideoService>();
    // The listeners go in before the player is created, so that no early event is missed.
    _video->addEventListener(VideoService::READY, this, [this] { _video->play(); });
    _video->addEventListener(VideoService::ENDED, this, &KTMediaPlayer::onEnded);
    _video->addEventListener(VideoService::TAPPED, this, &KTMediaPlayer::onTapped);
    _video->addEventListener(VideoService::ERROR, this, &KTMediaPlayer::onError);

    const Size screen = runtime().device().screenSize;
    // Keeps the video's proportions at full height. On a screen of 1000 by 2160 it is 1216 wide
    // and starts at x -108, with both sides cut off.
    const double width = screen.height * VIDEO_SIZE.width / VIDEO_SIZE.height;
    _video->createPlayer({KTConstants::introVideoURL(), {(screen.width - width) / 2, 0, width, screen.height}});
}

void KTMediaPlayer::onEnded(Event& event) {
    trace("complete:" + event.data().find<std::string>().value_or(""));
    close();
}

void KTMediaPlayer::onTapped(Event& event) {
    trace("event: " + event.type() + " :: " + event.data().find<std::string>().value_or(""));
    close();
}

void KTMediaPlayer::onError(Event& event) {
    const auto failure = event.data().as<VideoService::Failure>();
    trace("error: " + failure.code + "::" + failure.description);
    if (_errorCallback)
        _errorCallback(failure.code, failure.description);
    else
        close();
}

void KTMediaPlayer::close() {
    dispose();
    // Emptied as it is taken out, so it cannot run twice.
    std::exchange(_callback, nullptr)();
}

} // namespace velkaro
