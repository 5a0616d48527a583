#pragma once

#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "game/globals/KTExtraParamKey.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class ZNGEScreenView;

// What the screens of an event share.

/// Shows one of them for this event.
void showEventScreen(const std::string& tag, const Ref<ZNGEEventTemplate>& event, bool historyEnabled = false);

/// The event among a screen's parameters; empty when it is missing or of another kind.
template <class Event = ZNGEEventTemplate> Ref<Event> eventIn(const ValueMap& extraParams) {
    return valueAt(extraParams, KTExtraParamKey::EVENT).find<Ref<Event>>().value_or(nullptr);
}

/// The time until the event starts or ends, or that it has ended.
std::string countdownText(const ZNGEEventTemplate& event);

struct EventTabs {
    static constexpr double BOTTOM = 152;

    /// The events that the view sends. The tab of the screen shown has none, and is disabled.
    const char* onRewards = nullptr;
    const char* onRanking = nullptr;
};

/// The two tabs under the header.
void addEventTabs(ZNGEScreenView& view, const EventTabs& tabs);

/// A dark band across the stage with a gold trim below it, and above it too when asked.
Ref<Sprite> addBand(Sprite& parent, double top, double height, bool trimmedAbove = false);

inline constexpr double TITLE_BAND_HEIGHT = 50;
void addTitleBand(Sprite& parent, double top, const char* textKey);

} // namespace velkaro
