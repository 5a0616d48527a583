#pragma once

#include "platform/core/Geometry.h"
#include "platform/services/DeviceService.h"

namespace velkaro {

/// The device's video player, which shows one video at a time above everything else: once, and without controls.
class VideoService : public DeviceService {
public:
    static constexpr const char* READY = "videoReady";
    static constexpr const char* ENDED = "videoEnded";
    static constexpr const char* TAPPED = "videoTapped";
    /// Its data is a `Failure`. The view stays.
    static constexpr const char* ERROR = "videoError";

    struct Failure {
        std::string code;
        std::string description;
    };

    struct Options {
        std::string url;
        /// In the screen's pixels.
        Rectangle area;
    };

    static Ref<VideoService> makeDefault();

    /// Shows the view, in place of any other, and begins to load.
    virtual void createPlayer(const Options& options) = 0;
    virtual void play() = 0;
    /// Removes the view and lets go of the video. No notice follows.
    virtual void removePlayer() = 0;
};

} // namespace velkaro
