#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class AssetManager;
class ZNGEHeroVO;

/// The first page of a hero's popup: picture, damage for each gem, stamina and levels, as they stand when it is made.
class KTHeroPropertiesPage final : public LayoutGroup {
public:
    KTHeroPropertiesPage(const ZNGEHeroVO& hero, const AssetManager* assets);

private:
    void addGemTable(const ZNGEHeroVO& hero);
    void addStamina(const ZNGEHeroVO& hero);
    void addLevels(const ZNGEHeroVO& hero);
};

} // namespace velkaro
