#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"

namespace velkaro {

/// Both bubble from a pack's button, with the `ZNGEPackTemplate` as their data.
struct KTPacksEvent {
    static constexpr const char* OPEN_PACK = "KTPacksEvent.OPEN";
    static constexpr const char* BUY_PACK = "KTPacksEvent.BUY_ITEM";
};

/// What the packs shop shows, as it stood when the screen was made.
class KTPacksModel {
public:
    TemplateList<ZNGESectionPackTemplate> sectionsPack;

    /// The unopened packets that the player owns, by item template.
    void addItemPack(const std::string& id) { ++_ownedCounts[id]; }
    int getItemPacks(std::string_view id) const { return valueOrDefault(_ownedCounts, id); }

private:
    ByKey<int> _ownedCounts;
};

} // namespace velkaro
