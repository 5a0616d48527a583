#pragma once

#include "framework/zngameengine/models/templates/ZNGEPowerTemplate.h"
#include "framework/zngameengine/models/templates/ZNGETierTemplate.h"

namespace velkaro {

struct ZNGEDamagePerGemTemplate {
    std::string gemId;
    double initDamage = 0;
    /// Added at each level, to the ship damage too.
    double factorDamage = 0;
    double damageInShip = 0;
    bool isGoodForDiplomacy = false;
};

class ZNGEHeroTemplate : public Object {
public:
    /// Shared by the variants of one character, of whom a lineup takes only one.
    std::string commonKey;
    std::string id;
    std::string name;
    std::string shortName;
    std::string story1;
    std::string story2;
    std::string version;
    Ref<ZNGETierTemplate> tier;
    int hitPointsPerLevel = 0;
    /// The stamina at level 1; 0 stands for one level's worth.
    int hitPointsInit = 0;
    std::string type;
    ByKey<ZNGEDamagePerGemTemplate> damagesPerGems;
    TemplateList<ZNGEPowerTemplate> powerTemplates;

    int maxHPForLevel(int level) const;
    /// 0 for a gem type without an entry.
    int damageForTypeAndLevel(std::string_view gemId, int level) const;
    int damageInShipForTypeAndLevel(std::string_view gemId, int level) const;
    /// What a hero of that level sells for.
    ZNGECoinValueVO getCoinValuePerlevel(int level) const;

protected:
    const ZNGEDamagePerGemTemplate* searchDamagePerGem(std::string_view gemId) const;
};

} // namespace velkaro
