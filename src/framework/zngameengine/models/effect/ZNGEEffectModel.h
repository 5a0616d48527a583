/*
 * Declares the table from effect keys to handlers, together with the texts of the keys. A subclass
 * can change the set of handlers through defineEffects() and the type of the response through
 * effectResponseFactory(), while lookup and storage stay private. One handler serves all requests
 * for its key and is reached as const, so what differs between calls travels in the request.
 */
#pragma once

#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"

#include <memory>
#include <stdexcept>

namespace velkaro {

/// The handler of each effect key. Its operations throw `UnknownEffect` for a key without one.
class ZNGEEffectModel : public Object {
public:
    struct UnknownEffect : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // These texts are looked up exactly as spelled, some with hyphens and some with underscores:
    // "counter_attack" has a handler, "counter-attack" has none.
    static constexpr const char* EFFECT_LIFE_MODIFIER = "life-modifier";
    static constexpr const char* EFFECT_ENERGY_MODIFIER = "energy-modifier";
    static constexpr const char* EFFECT_PARALYZING = "paralyzing";
    static constexpr const char* EFFECT_KILL = "kill";
    static constexpr const char* EFFECT_GEMS_DESTRUCTION = "gems-destruction";
    static constexpr const char* EFFECT_GEMS_CHANGE_TYPE = "gems-change";
    static constexpr const char* EFFECT_CREATE_GEMS = "tokens";
    static constexpr const char* EFFECT_REARRANGE = "rearrange";
    static constexpr const char* EFFECT_GEMS_ENABLE = "gems-enable";
    static constexpr const char* EFFECT_GEMS_INTERCHANGE = "gems-interchange";
    static constexpr const char* EFFECT_CONFUSION = "confusion";
    static constexpr const char* EFFECT_COUNTER_ATTACK = "counter_attack";
    static constexpr const char* EFFECT_PROVOKE = "provoke";
    static constexpr const char* EFFECT_CREATE_COUNTER_GEM = "create_counter_gem";
    /// It has no handler.
    static constexpr const char* EFFECT_DESTROY_ROW_OR_COLUMN = "destroy-row-or-column";

    /// Describes what the effect does, and changes nothing.
    Ref<ZNGEEffectResponse> applyEffect(const ZNGEEffectRequest& request) const;
    /// The choice that the effect needs first, if any.
    Ref<ZNGEEffectRequiredParam> requiredParamsByEffect(const ZNGEEffectRequest& request) const;

protected:
    void construct() override;
    // Called for each applyEffect(), which dereferences the result at once, so an override must
    // not return null.
    virtual Ref<ZNGEEffectResponse> effectResponseFactory() const { return make<ZNGEEffectResponse>(); }
    virtual void defineEffects();
    // A second handler for a key replaces and destroys the first, so an override can call the base
    // version and then exchange single handlers.
    template <class Handler> void addEffectHandler(const std::string& key) {
        _handlers[key] = std::make_unique<Handler>();
    }

private:
    const ZNGEBaseEffectHandler& handlerOf(const std::string& key) const;

    ByKey<std::unique_ptr<ZNGEBaseEffectHandler>> _handlers;
};

ZNGEEffectModel& effectModel();

} // namespace velkaro
