/*
 * Derives an event's state from its dates and the clock at each call, and looks up chapters and
 * powered heroes by id. No state is stored, so two calls in a row may differ.
 */
#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

std::string ZNGEEventTemplate::state() const {
    // Comparisons with not-a-number are false, so without this test an unreadable start with a
    // future end would count as started.
    if (std::isnan(initDate) || std::isnan(endDate))
        return STATE_ENDED;
    const double now = runtime().utcNow();
    if (now < initDate)
        return STATE_NOT_STARTED;
    // The start is inclusive and the end exclusive: at exactly `endDate` the event has ended.
    return now < endDate ? STATE_STARTED : STATE_ENDED;
}

Ref<ZNGEChapterTemplate> ZNGEEventCampaignTemplate::getChapterById(std::string_view chapterId) const {
    return firstWith(chapters, &ZNGEChapterTemplate::id, chapterId);
}

std::optional<ZNGEPoweredHeroTemplate>
ZNGEEventPVPTemplate::getPoweredTemplateByHeroTemplateId(std::string_view heroTemplateId) const {
    const auto found = std::ranges::find(poweredHeroes, heroTemplateId, &ZNGEPoweredHeroTemplate::hero);
    return found == poweredHeroes.end() ? std::nullopt : std::optional(*found);
}

} // namespace velkaro
