/*
 * Turns an effect key into the handler object that carries out the work for it. construct() fills
 * the table through defineEffects(), and both public operations then find their handler through
 * handlerOf(). applyEffect() makes the response, marks it with the key and lets the handler fill
 * it by reference, while requiredParamsByEffect() passes on what the handler returns.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/effect/ZNGEEffectHandlers.h"

namespace velkaro {

void ZNGEEffectModel::construct() {
    Object::construct();
    // The call is virtual, so the override of a subclass decides which handlers are entered.
    defineEffects();
}

void ZNGEEffectModel::defineEffects() {
    addEffectHandler<ZNGELifeModifierEffectHandler>(EFFECT_LIFE_MODIFIER);
    addEffectHandler<ZNGEEnergyEffectHandler>(EFFECT_ENERGY_MODIFIER);
    addEffectHandler<ZNGEParalyzingEffectHandler>(EFFECT_PARALYZING);
    addEffectHandler<ZNGEKillEffectHandler>(EFFECT_KILL);
    addEffectHandler<ZNGEDestroyGemsEffectHandler>(EFFECT_GEMS_DESTRUCTION);
    addEffectHandler<ZNGEChangeGemHandler>(EFFECT_GEMS_CHANGE_TYPE);
    addEffectHandler<ZNGECreateGemEffectHandler>(EFFECT_CREATE_GEMS);
    addEffectHandler<ZNGERearrangeEffectHandler>(EFFECT_REARRANGE);
    addEffectHandler<ZNGEEnableGemsHandler>(EFFECT_GEMS_ENABLE);
    addEffectHandler<ZNGEInterchangeGemsHandler>(EFFECT_GEMS_INTERCHANGE);
    addEffectHandler<ZNGEConfusionEffectHandler>(EFFECT_CONFUSION);
    addEffectHandler<ZNGECounterAttackEffectHandler>(EFFECT_COUNTER_ATTACK);
    addEffectHandler<ZNGEProvokeEffectHandler>(EFFECT_PROVOKE);
    addEffectHandler<ZNGECreateCounterGemEffectHandler>(EFFECT_CREATE_COUNTER_GEM);
}

Ref<ZNGEEffectResponse> ZNGEEffectModel::applyEffect(const ZNGEEffectRequest& request) const {
    auto response = effectResponseFactory();
    // Set before the handler runs; getEffectResponseByEffect() later finds the response in a list
    // by this key.
    response->effectKey = request.effectKey;
    handlerOf(request.effectKey).handler(request, *response);
    return response;
}

Ref<ZNGEEffectRequiredParam> ZNGEEffectModel::requiredParamsByEffect(const ZNGEEffectRequest& request) const {
    return handlerOf(request.effectKey).requiredParam(request);
}

const ZNGEBaseEffectHandler& ZNGEEffectModel::handlerOf(const std::string& key) const {
    const auto found = _handlers.find(key);
    // A key that defineEffects() does not enter, such as "destroy-row-or-column", stops here and
    // never reaches the dereference below.
    if (found == _handlers.end())
        throw UnknownEffect("El effecto " + key + " no tiene clase definida");
    return *found->second;
}

ZNGEEffectModel& effectModel() {
    return registered<ZNGEEffectModel>(ZNGEModelContainerKeys::EFFECT_MODEL);
}

} // namespace velkaro
