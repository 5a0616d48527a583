#pragma once

#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"

namespace velkaro {

// Effects on the board

/// Gives gems another type. A type that the board lacks changes nothing.
class ZNGEChangeGemHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// Destroys gems, or a square around each.
class ZNGEDestroyGemsEffectHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// Puts markers on random gems that have none.
class ZNGECreateGemEffectHandler : public ZNGEBaseEffectHandler {
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

class ZNGERearrangeEffectHandler : public ZNGEBaseEffectHandler {
    void handler(const Request&, ZNGEEffectResponse& response) const override { response.rearrange = true; }
};

/// Only the special-gem engine applies the results of this one and the next.
class ZNGEEnableGemsHandler : public ZNGEBaseEffectHandler {
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

class ZNGEInterchangeGemsHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// No board applies its result.
class ZNGECreateCounterGemEffectHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

// Effects on heroes and energy

/// A positive value refreshes the acting side; any other tires the opponent.
class ZNGELifeModifierEffectHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// A positive amount charges the acting side; any other drains the opponent.
class ZNGEEnergyEffectHandler : public ZNGEBaseEffectHandler {
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

class ZNGEParalyzingEffectHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// Takes stamina from one opponent, and all of it when too little would be left.
class ZNGEKillEffectHandler : public ZNGEBaseEffectHandler {
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

/// Gives opponents a behaviour, the defending hero first.
class ZNGEBehaviorEffectHandler : public ZNGEBaseEffectHandler {
    virtual const char* behaviorType() const = 0;
    Ref<ZNGEEffectRequiredParam> requiredParam(const Request& request) const override;
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

class ZNGEConfusionEffectHandler : public ZNGEBehaviorEffectHandler {
    const char* behaviorType() const override { return ZNGEHeroBehavior::CONFUSION; }
};

class ZNGEProvokeEffectHandler : public ZNGEBehaviorEffectHandler {
    const char* behaviorType() const override { return ZNGEHeroBehavior::PROVOKE; }
};

class ZNGECounterAttackEffectHandler : public ZNGEBaseEffectHandler {
    void handler(const Request& request, ZNGEEffectResponse& response) const override;
};

} // namespace velkaro
