#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace velkaro {

class Event;
class VideoService;

/// Plays the intro video over everything, from the moment it is made. It needs no holder, and disposes itself when the
/// video has ended or been tapped.
class KTMediaPlayer : public Object {
public:
    /// `callback` runs at most once: also, at once, where no video can be played, and after an error without
    /// `errorCallback`, which takes the error's code and description and leaves the player open.
    explicit KTMediaPlayer(Callback<> callback = {}, Callback<std::string, std::string> errorCallback = {})
        : _callback(std::move(callback)), _errorCallback(std::move(errorCallback)) {}

protected:
    void construct() override;
    void onDispose() override;

private:
    void createPlayer();
    void onEnded(Event& event);
    void onTapped(Event& event);
    void onError(Event& event);
    void close();

    Callback<> _callback;
    Callback<std::string, std::string> _errorCallback;
    Ref<VideoService> _video;
};

} // namespace velkaro
