/*
 * Reads powers, tiers and heroes, in that order, and links each hero to its tier and powers.
 * Powers and tiers register themselves in the shared ZNGEReferenceContainer, and linkTier and
 * linkPowers look them up by prefix and id. Data that would leave a hero incomplete rejects the
 * file, so a loaded hero has a tier with at least one stretch and no null power. The code after a
 * rejectFile call uses the checked value directly and relies on that call not returning.
 */
#include "framework/zngameengine/models/adapters/ZNGEHeroAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

/// A tier keeps a table with one entry per level.
constexpr int HIGHEST_LEVEL = 1000;

class ZNGEPowerEffectsLevelTemplateAdapter : public IZNGEComponentAdapter<ZNGEPowerEffectsLevelTemplate> {
public:
    // The power's id is kept only to name the power in the error about a null effect.
    explicit ZNGEPowerEffectsLevelTemplateAdapter(std::string powerId) : _powerId(std::move(powerId)) {}

    // Hands out a pointer to the level member, the field that initModel derives from the entry's
    // id.
    static constexpr auto getPropertyId() { return &ZNGEPowerEffectsLevelTemplate::level; }

    void initModel(ZNGEPowerEffectsLevelTemplate& level, const Json& element, const std::string& id) const override {
        // The level number comes from the entry's key in the levels dictionary, not from a member
        // of the element.
        level.level = field::leadingInteger(id);
        level.cost = field::integer(element, "energyCostPerLevel");
        level.description = field::text(element, "description");
        level.specificDescription = field::text(element, "specific_description");
        for (const Json& effect : json::elements(element, "effects")) {
            if (json::isNull(effect))
                rejectFile(fmt::format("level {} of the power \"{}\" has a null effect", id, _powerId));
            // An effect is immediate unless it says otherwise: with no immediate member it goes to
            // effectsParams, and with a false one to effectsDelayedParams.
            const bool isImmediate = !json::has(effect, "immediate") || field::flag(effect, "immediate");
            EffectsParams& table = isImmediate ? level.effectsParams : level.effectsDelayedParams;
            // Tables are keyed by effect name, so a second effect of the same name and timing
            // replaces the first. The same name may still appear once in both tables.
            table[field::text(effect, "effect")] = json::member(effect, "params");
        }
    }

private:
    std::string _powerId;
};

class ZNGEPowerTemplateAdapter : public ZNGELinkingAdapter<ZNGEPowerTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEPowerTemplate& power, const Json& element, const std::string&) const override {
        // The id has to be read first, because the condition error, the level reader and the
        // registration below all use it.
        power.id = field::text(element, "key");
        power.name = field::text(element, "name");
        power.type = field::text(element, "type_gem");
        // powerType is set only if the type member also counts as a true flag; otherwise it keeps
        // its default.
        if (field::flag(element, "type"))
            power.powerType = field::text(element, "type");
        for (const Json& condition : json::elements(element, "conditions")) {
            if (json::isNull(condition))
                rejectFile(fmt::format("the power \"{}\" has a null condition", power.id));
            power.conditions.push_back(
                {field::text(condition, "key"), field::text(condition, "condition"), field::real(condition, "value")});
        }
        // A level reader is created for this one power, since it carries the power's id.
        power.powerEffectsByLevel = ZNGEAdapterUtil::dictionaryWithAdapter(
            ZNGEPowerEffectsLevelTemplateAdapter(power.id), json::member(element, "levels"));
        _references.addReference(ZNGEReferenceContainer::POWER + power.id, &power);
    }
};

class ZNGETierEvolutionAdapter : public IZNGEComponentAdapter<ZNGETierEvolutionTemplate> {
public:
    void initModel(ZNGETierEvolutionTemplate& stretch, const Json& element, const std::string&) const override {
        stretch.maxLevel = field::integer(element, "max_level");
        stretch.maxPowerLevel = field::integer(element, "max_power_level");
        stretch.upgradeCost = {field::text(element, "coin"), field::integer(element, "upgrade_cost")};
    }
};

class ZNGETierAdapter : public ZNGELinkingAdapter<ZNGETierTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGETierTemplate& tier, const Json& element, const std::string& id) const override {
        tier.id = id;
        tier.tier = field::integer(element, "tier");
        tier.initialLevel = field::integer(element, "init_level");
        tier.xpDelta = field::real(element, "px_delta");
        tier.levelLimit = field::integer(element, "max_level");
        // A limit of 1000 passes and 1001 rejects the file, as does an initial level of -1. The
        // check stands before the cost table is filled.
        if (tier.initialLevel < 0 || tier.levelLimit > HIGHEST_LEVEL)
            rejectFile(fmt::format("the levels of the tier \"{}\" are out of range", id));
        tier.baseSellingValue = {field::text(element, "sale_coin"), field::parsedInteger(element, "sale_price")};
        // A cost names its level explicitly, so the entries need not be sorted or complete.
        for (const Json& cost : json::elements(element, "costperlevels"))
            tier.setCostPerLevel(field::integer(cost, "level"), field::integer(cost, "cost"));
        // Experience values carry no level number. Their position in the list is their index in
        // xpPerLevel, so the order in the file matters.
        for (const Json& level : json::elements(element, "pxs_level"))
            tier.xpPerLevel.push_back(field::real(level, "pxs"));
        tier.evolutions =
            ZNGEAdapterUtil::elementsWithAdapter(ZNGETierEvolutionAdapter(), json::member(element, "stretches"));
        // Called once levels, costs and stretches are in place; costs set after this call would
        // not be part of what it evaluates.
        tier.evaluateAcumulatedCostPerLevel();
        _references.addReference(ZNGEReferenceContainer::TIER + id, &tier);
    }
};

} // namespace

// The id is taken from the key member and read before linkTier and linkPowers, whose error
// messages name the hero.
void ZNGEHeroTemplateAdapter::initModel(ZNGEHeroTemplate& hero, const Json& element, const std::string&) const {
    hero.id = field::text(element, "key");
    hero.commonKey = field::text(element, "common_key");
    hero.type = field::text(element, "type");
    hero.version = field::text(element, "version");
    hero.hitPointsInit = field::integer(element, "init_energy");
    hero.hitPointsPerLevel = field::integer(element, "level_energy");
    hero.name = field::text(element, "name");
    hero.shortName = field::text(element, "shortname");
    hero.story1 = field::text(element, "story_1");
    hero.story2 = field::text(element, "story_2");
    linkTier(hero, element);
    linkPowers(hero, element);
    // The gem id is both the key of the entry and the first field of the stored value, so the
    // value can be used without its key.
    for (const auto& [gemId, damage] : json::members(json::member(element, "damagepergem")))
        hero.damagesPerGems[gemId] = {gemId, field::real(damage, "init_damage"), field::real(damage, "factor_damage"),
                                      field::real(damage, "damage_in_ship"), field::flag(damage, "diplomacy")};
}

void ZNGEHeroTemplateAdapter::linkTier(ZNGEHeroTemplate& hero, const Json& element) const {
    const std::string tierId = field::text(element, "tier");
    hero.tier = _references.getReference<ZNGETierTemplate>(ZNGEReferenceContainer::TIER + tierId);
    // Unlike an unknown pack in a shop section, an unknown tier is fatal, because the next check
    // already dereferences it.
    if (!hero.tier)
        rejectFile(fmt::format("the hero \"{}\" names the unknown tier \"{}\"", hero.id, tierId));
    // Guarantees that evolutions has a first element for any hero that loads.
    if (hero.tier->evolutions.empty())
        rejectFile(fmt::format("the hero \"{}\" is of the tier \"{}\", which has no stretches", hero.id, tierId));
}

void ZNGEHeroTemplateAdapter::linkPowers(ZNGEHeroTemplate& hero, const Json& element) const {
    // A missing powers member or one that is not an array rejects the file, but an empty array
    // passes this check and gives a hero without powers.
    if (!json::isArray(json::member(element, "powers")))
        rejectFile(fmt::format("the hero \"{}\" has no list of powers", hero.id));
    for (const std::string& powerId : field::texts(element, "powers")) {
        const auto power = _references.getReference<ZNGEPowerTemplate>(ZNGEReferenceContainer::POWER + powerId);
        if (!power)
            rejectFile(fmt::format("the hero \"{}\" names the unknown power \"{}\"", hero.id, powerId));
        // Powers keep the order in which the hero lists them.
        hero.powerTemplates.push_back(power);
    }
}

// All three readers share one container; with separate ones the hero reader would find neither
// tiers nor powers.
ZNGEHeroAdapter::ZNGEHeroAdapter(ZNGEReferenceContainer& references)
    : _powerAdapter(std::make_unique<ZNGEPowerTemplateAdapter>(references)),
      _tierAdapter(std::make_unique<ZNGETierAdapter>(references)),
      _heroAdapter(std::make_unique<ZNGEHeroTemplateAdapter>(references)) {}

void ZNGEHeroAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    // Powers and tiers don't depend on each other, but both must be read before heroes. If heroes
    // came first, the lookup of a tier would fail and reject the file.
    entity.powerTemplates = ZNGEAdapterUtil::dictionaryWithAdapter(*_powerAdapter, json::member(data, "powers"));
    entity.heroTiers = ZNGEAdapterUtil::dictionaryWithAdapter(*_tierAdapter, json::member(data, "tiers"));
    entity.heroTemplates = ZNGEAdapterUtil::dictionaryWithAdapter(*_heroAdapter, json::member(data, "heroes"));
}

} // namespace velkaro
