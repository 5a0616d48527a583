/*
 * Supplies the steps that effect handlers share: finding the side an effect aims at, drawing
 * heroes or gem cells at random, and describing the choice to be made before the effect runs.
 * Random draws copy or build a list and let keepRandom thin it out, so the game's own lists stay
 * whole. The forbidden gem types are application-wide state handed out by reference, and a change
 * to them carries over into later draws.
 */
#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/game/ZNGEGem.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "library/utils/Utils.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace velkaro {

namespace {

struct ForbiddenGems {
    std::vector<std::string> types;
};

// Any side other than the acting one gets the defending hero's id, so the answer depends on who
// acts and not on user or rival.
const std::string& selectedHeroId(const ZNGEEffectRequest& request, int side) {
    return side == request.playerType ? request.heroId : request.defendingHeroId;
}

// A gem that is not a ZNGEGem counts as unmarked.
bool isMarked(const Ref<ZNGem>& gem) {
    const auto markable = gem.as<ZNGEGem>();
    return markable && markable->hasModifier();
}

} // namespace

std::vector<std::string>& ZNGEBaseEffectHandler::forbiddenGemsType() {
    return applicationState<ForbiddenGems>().types;
}

// Needs a count of at least 1, since 0 would ask for a number between 0 and -1. keepRandom meets
// this by testing for an empty list first.
int ZNGEBaseEffectHandler::randomIndex(int count) {
    return Utils::randomizeInt(0, count - 1);
}

int ZNGEBaseEffectHandler::getTargetPlayer(int playerType, bool positiveAction) {
    return positiveAction ? playerType : ZNPlayer::opponentOf(playerType);
}

const HeroList& ZNGEBaseEffectHandler::heroesOf(const Request& request, int userType) {
    return userType == ZNPlayer::USER ? request.game->userHeroes : request.game->rivalHeroes;
}

const HeroList& ZNGEBaseEffectHandler::getTargetHeroes(const Request& request) {
    return heroesOf(request, ZNPlayer::opponentOf(request.playerType));
}

Ref<ZNGEHeroVO> ZNGEBaseEffectHandler::getSelectedHero(const Request& request, int userType) {
    return firstWith(heroesOf(request, userType), &ZNGEHeroVO::id, selectedHeroId(request, userType));
}

HeroList ZNGEBaseEffectHandler::getPartnersSelectedHero(const Request& request, int userType) {
    // Must be a copy: heroesOf returns the game's own list, and erasing from that would take
    // heroes out of the match.
    HeroList partners = heroesOf(request, userType);
    std::erase_if(partners, [&](const auto& hero) { return hero->id() == selectedHeroId(request, userType); });
    return partners;
}

HeroList ZNGEBaseEffectHandler::getRandomHeroesAffected(const Request& request, int userType, int numTarget) {
    return keepRandom(heroesOf(request, userType), numTarget);
}

HeroList ZNGEBaseEffectHandler::getRandomHeroesAffectedSelectedFirst(const Request& request, int userType,
                                                                     int numTarget) {
    // Without this exit a numTarget of 0 would still return the selected hero, who is added after
    // the draw.
    if (numTarget <= 0)
        return {};
    // One place is held back for the selected hero: a numTarget of 3 draws two partners and puts
    // the hero in front of them. If the selected hero is not found, that place stays empty.
    HeroList heroes = keepRandom(getPartnersSelectedHero(request, userType), numTarget - 1);
    if (const auto selected = getSelectedHero(request, userType))
        heroes.insert(heroes.begin(), selected);
    return heroes;
}

HeroList ZNGEBaseEffectHandler::getRandomHeroesAffectedByAction(const Request& request, int numTarget,
                                                                bool positiveAction) {
    return getRandomHeroesAffectedSelectedFirst(request, getTargetPlayer(request.playerType, positiveAction),
                                                numTarget);
}

Ref<ZNGEEffectRequiredParam> ZNGEBaseEffectHandler::calculateRequiredHeroesParam(const Request& request,
                                                                                 std::string_view numTargetKey,
                                                                                 bool positiveAction) {
    const int side = getTargetPlayer(request.playerType, positiveAction);
    const int count = request.getParamInt(numTargetKey);
    // With 2 heroes on the side, a count of 1 asks for a choice, while a count of 2 takes both and
    // leaves nothing to choose.
    if (request.getParamBoolean(EffectParam::RANDOM_TARGET) || count >= countOf(heroesOf(request, side)))
        return nullptr;
    return make<ZNGEEffectRequiredHeroes>(request.effectKey, count, side);
}

// A missing type gives false, although it does not restrict a pick either, so callers that treat
// both alike test for it separately.
bool ZNGEBaseEffectHandler::isAnyGem(const GemTypes& types) {
    return types && std::ranges::count(TYPE_ALL_GEMS, *types) > 0;
}

CellList ZNGEBaseEffectHandler::getRandomPosGems(const ZNEngine& engine, int num, const GemTypes& targetType,
                                                 bool modifierControl, bool includeIgnored) const {
    const auto ignored = getIgnoreGems();
    const auto isCandidate = [&](const Ref<ZNGem>& gem) {
        const std::string type = gem->type();
        const bool isWanted = !targetType || isAnyGem(targetType) || text::contains(*targetType, type);
        // The two counts are added before the comparison, so being on either list is enough to be
        // skipped.
        const bool isSkipped = std::ranges::count(forbiddenGemsType(), type) + std::ranges::count(ignored, type) > 0;
        return isWanted && (includeIgnored || !isSkipped) && !(modifierControl && isMarked(gem));
    };

    CellList candidates;
    // Cells without a gem drop out before isCandidate reads the gem's type.
    for (const Cell cell : engine.grid().cells())
        if (const auto gem = engine.getGemAtPos(cell); gem && isCandidate(gem))
            candidates.push_back(cell);
    // With 3 candidates and a num of 5 all 3 come back; a num of 0 gives none.
    return keepRandom(std::move(candidates), num);
}

Ref<ZNGEEffectRequiredParam> ZNGEBaseEffectHandler::calculateRequiredGems(const Request& request,
                                                                          std::string_view randomTargetKey,
                                                                          std::string_view targetTypeKey) {
    if (request.getParamBoolean(randomTargetKey))
        return nullptr;
    // The three any-gem words are passed on as no type at all, so the choice carries a type only
    // when it restricts the gems.
    const GemTypes types = request.getParam(targetTypeKey);
    return make<ZNGEEffectRequiredGems>(request.effectKey, request.getParamInt(EffectParam::NUM_TARGETS),
                                        isAnyGem(types) ? std::nullopt : types);
}

// The type, the count and the forbidden list shape only the random draw; chosen cells come back
// just as the request holds them.
CellList ZNGEBaseEffectHandler::calculateGemsPositions(const Request& request) const {
    if (!request.getParamBoolean(EffectParam::RANDOM_TARGET))
        return request.requiredParams.cells;
    return getRandomPosGems(*request.engine, request.getParamInt(EffectParam::NUM_TARGETS),
                            request.getParam(EffectParam::TARGET_TYPE));
}

} // namespace velkaro
