/*
 * Turns the parameters of a soccer move effect into a move and passes it up to the power. The
 * handler writes the move onto the effect's own response, and the power's response copies it from
 * there.
 */
#include "game/models/KTEffectModel.h"

#include "framework/zngameengine/models/adapters/FileValues.h"
#include "game/globals/KTConstants.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace velkaro {

void KTPowerEffectResponse::addEffectResponse(const Ref<ZNGEEffectResponse>& response) {
    // Of several moves that resolve the turn, the last one added wins. A response without such a
    // move changes nothing here.
    if (const auto move = response.as<KTSoccerMove>(); move && move->resolveTurn)
        static_cast<KTSoccerMove&>(*this) = *move;
    ZNGEPowerEffectResponse::addEffectResponse(response);
}

KTSoccerMove KTSoccerMoveEffectHandler::moveOf(const Json& params) {
    const std::string gem = field::text(params, "gem");
    return {std::ranges::count(KTConstants::GEMS_TYPES, gem) > 0, gem, field::parsedReal(params, "factor")};
}

void KTSoccerMoveEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const KTSoccerMove move = moveOf(*request.params);
    // The cast throws on a response that is no `KTSoccerMove`, so `effectResponseFactory` must go
    // on making `KTEffectResponse`s.
    if (move.resolveTurn)
        dynamic_cast<KTSoccerMove&>(response) = move;
    else
        log::warning("A soccer move names the unknown gem type \"{}\"", move.resolveTurnGem);
}

void KTEffectModel::defineEffects() {
    ZNGEEffectModel::defineEffects();
    addEffectHandler<KTSoccerMoveEffectHandler>(EFFECT_SOCCER_MOVE);
}

} // namespace velkaro
