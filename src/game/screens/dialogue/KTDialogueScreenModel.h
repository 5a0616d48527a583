#pragma once

#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"

#include <algorithm>

namespace velkaro {

/// One scene, and the act in which it plays.
struct KTDialogueScreenModel {
    /// Each speaker once, in order of appearance.
    std::vector<std::string> actors() const {
        std::vector<std::string> ids;
        for (const ZNGEDialogTemplate& line : dialogs)
            if (std::ranges::find(ids, line.actor) == ids.end())
                ids.push_back(line.actor);
        return ids;
    }

    Ref<ZNGEActTemplate> entity;
    std::vector<ZNGEDialogTemplate> dialogs;
};

} // namespace velkaro
