#pragma once

#include "platform/timeline/TimelineClip.h"

namespace velkaro {

class TouchEvent;

struct KTMainMenuEventTypes {
    static constexpr const char* GO_TO_CAMPAIGN = "goToCampaign";
    static constexpr const char* GO_TO_EVENTS = "goToEvents";
    static constexpr const char* GO_TO_VERSUS = "goToVersus";
    static constexpr const char* GO_TO_DIVISIONS = "goToDivisions";
};

/// The menu's two cards. They answer once their opening has ended, and send one of `KTMainMenuEventTypes`, once.
class KTMainMenuGAF final : public TimelineClip {
public:
    using TimelineClip::TimelineClip;

    /// False for a clip without its two buttons.
    bool isUsable() const { return _menu && _campaignButton && _eventsButton; }
    bool acceptsChoice() const { return _acceptsChoice; }
    /// The card that leads to the campaign; empty in a clip without it.
    const Ref<DisplayObject>& campaignButton() const { return _campaignButton; }

private:
    void construct() override;
    void showLanguage();
    void onSequenceEnd(const Event& event);
    void enableButtons();
    void onButtonTouch(const TouchEvent& touch);
    void playNextHex();

    Ref<TimelineClip> _menu;
    Ref<DisplayObject> _campaignButton;
    Ref<DisplayObject> _eventsButton;
    bool _acceptsChoice = false;
    int _lastHex = 0;
};

} // namespace velkaro
