#pragma once

#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"

namespace velkaro {

/// What the campaign map's view tells its controller.
struct KTCampaignEvent {
    /// Its data is the `KTChapterScreenModel`.
    static constexpr const char* CHAPTER_SELECTED = "KTCampaignEvent.CHAPTER_SELECTED";
    static constexpr const char* CHAPTER_CLOSED = "KTCampaignEvent.CHAPTER_CLOSED";
    /// Its data is a `Play`.
    static constexpr const char* PLAY = "KTCampaignEvent.PLAY";
    static constexpr const char* NEXT_ACT = "KTCampaignEvent.NEXT_ACT";
    static constexpr const char* PREVIOUS_ACT = "KTCampaignEvent.PREVIOUS_NEXT";

    struct Play {
        Ref<ZNGEActTemplate> act;
        Ref<ZNGEChapterTemplate> chapter;
    };
};

} // namespace velkaro
