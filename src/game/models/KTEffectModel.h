#pragma once

#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"

namespace velkaro {

/// A move that a power plays in place of the turn's swap.
struct KTSoccerMove {
    bool resolveTurn = false;
    std::string resolveTurnGem;
    /// The move counts as this many gems.
    double resolveTurnFactor = NOT_A_NUMBER;
};

class KTEffectResponse : public ZNGEEffectResponse, public KTSoccerMove {};

/// Carries the soccer move of any of its results.
class KTPowerEffectResponse : public ZNGEPowerEffectResponse, public KTSoccerMove {
public:
    void addEffectResponse(const Ref<ZNGEEffectResponse>& response) override;
};

class KTSoccerMoveEffectHandler : public ZNGEBaseEffectHandler {
public:
    /// The move that an effect's parameters describe. With an unknown gem type, `resolveTurn` is false.
    static KTSoccerMove moveOf(const Json& params);

    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

class KTEffectModel : public ZNGEEffectModel {
public:
    static constexpr const char* EFFECT_SOCCER_MOVE = "soccer-move";

protected:
    Ref<ZNGEEffectResponse> effectResponseFactory() const override { return make<KTEffectResponse>(); }
    void defineEffects() override;
};

} // namespace velkaro
