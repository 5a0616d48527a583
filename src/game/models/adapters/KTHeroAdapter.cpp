/*
 * Reads the heroes section with the game's own fields, then the teams and the lineups. The hero
 * adapter is swapped in the constructor, so the base class's reading produces `KTHeroTemplate`s.
 * Teams and lineups go into the general collections of the game data as plain objects, where
 * `KTTemplateModel` finds them by name and casts them back.
 */
#include "game/models/adapters/KTHeroAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "game/models/templates/KTHeroTemplate.h"

namespace velkaro {

namespace {

class KTHeroTemplateAdapter : public ZNGEHeroTemplateAdapter {
public:
    using ZNGEHeroTemplateAdapter::ZNGEHeroTemplateAdapter;

    Model modelFactory(const Json&) const override { return make<KTHeroTemplate>(); }

    void initModel(ZNGEHeroTemplate& model, const Json& element, const std::string& id) const override {
        ZNGEHeroTemplateAdapter::initModel(model, element, id);
        // The cast holds because `modelFactory` makes each model a `KTHeroTemplate`. The two must
        // change together.
        auto& hero = dynamic_cast<KTHeroTemplate&>(model);
        hero.teamId = field::text(element, "team");
        hero.lineup = field::text(element, "lineup");
        hero.dateBirth = field::text(element, "dateBirth");
    }
};

class KTTeamAdapter : public IZNGEComponentAdapter<KTTeamTemplate> {
public:
    void initModel(KTTeamTemplate& team, const Json& element, const std::string&) const override {
        // A team takes its id from its own "key" field, whereas a lineup keeps the id that it is
        // handed.
        team.id = field::text(element, "key");
        team.abbreviated = field::text(element, "abbreviated");
        team.name = field::text(element, "name");
        team.shortName = field::text(element, "shortname");
    }
};

class KTLineupAdapter : public IZNGEComponentAdapter<KTLineupTemplate> {
public:
    void initModel(KTLineupTemplate& lineup, const Json& element, const std::string& id) const override {
        lineup.id = id;
        lineup.name = field::text(element, "name");
        lineup.abbreviated = field::text(element, "abbreviated");
    }
};

// Copies the typed map into one of plain objects, since the game data keeps teams and lineups side
// by side in one kind of collection.
TemplateMap<Object> readCollection(const auto& adapter, const Json& section) {
    const auto templates = ZNGEAdapterUtil::dictionaryWithAdapter(adapter, section);
    return {templates.begin(), templates.end()};
}

} // namespace

KTHeroAdapter::KTHeroAdapter(ZNGEReferenceContainer& references) : ZNGEHeroAdapter(references) {
    // Takes the place of whatever hero adapter the base constructor has set.
    _heroAdapter = std::make_unique<KTHeroTemplateAdapter>(references);
}

void KTHeroAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    ZNGEHeroAdapter::initModel(entity, data);
    // The assignment replaces a collection from an earlier reading as a whole.
    entity.gameCollections[TEAMS] = readCollection(KTTeamAdapter(), json::member(data, TEAMS));
    entity.gameCollections[LINEUPS] = readCollection(KTLineupAdapter(), json::member(data, LINEUPS));
}

} // namespace velkaro
