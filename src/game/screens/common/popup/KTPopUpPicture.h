#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class DelayedCall;
class ImageLoader;
class TouchEvent;

/// A start message that is a downloaded picture over a dark backdrop. It is not on the popup stack: its opener adds it
/// to the display, and disposes it on either event.
class KTPopUpPicture : public Sprite {
public:
    /// The player asks for the screen tagged `section`.
    static constexpr const char* EVENT_SELECTED = "EVENT_SELECTED";
    static constexpr const char* EVENT_CLOSE = "EVENT_CLOSE";
    /// The seconds after which it gives up on a picture that has not appeared.
    static constexpr double TIME_OUT = 5;
    static constexpr Size MAX_SIZE{640, 800};

    explicit KTPopUpPicture(std::string pictureURL, std::string section = {}, std::string url = {})
        : _pictureURL(std::move(pictureURL)), _section(std::move(section)), _url(std::move(url)) {}

    const std::string& pictureURL() const { return _pictureURL; }
    const std::string& section() const { return _section; }
    const std::string& url() const { return _url; }

protected:
    void construct() override;

private:
    void showPicture();
    void onBackdropTouch(TouchEvent& event);
    void onPictureTouch(TouchEvent& event);

    std::string _pictureURL;
    std::string _section;
    std::string _url;
    Ref<ImageLoader> _picture;
    Ref<DisplayObject> _loadingAnimation;
    Ref<DelayedCall> _timeOut;
};

} // namespace velkaro
