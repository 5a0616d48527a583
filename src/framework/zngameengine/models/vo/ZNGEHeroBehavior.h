#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "platform/core/Fields.h"

namespace velkaro {

/// A status that lasts a number of turns.
class ZNGEHeroBehavior : public Object {
public:
    static constexpr const char* COUNTER_ATTACK = "counter_attack";
    static constexpr const char* POISONED = "posioned";
    static constexpr const char* CONFUSION = "confusion";
    static constexpr const char* PROVOKE = "provoke";

    ZNGEHeroBehavior(std::string behaviorType, int numTurns, double strength = 0)
        : type(std::move(behaviorType)), turns(numTurns), value(strength) {}

    std::string type;
    int turns;
    double value;

    bool isActive() const { return turns > 0; }
};

/// A hero's behaviours, one of each type at most.
struct ZNGECollectionHeroBehavior {
    ByKey<Ref<ZNGEHeroBehavior>> elementsByType;

    Fields fields() { return {Field::opaque("elementsByType")}; }

    /// A behaviour of a type already held only adds its turns to that one.
    void addBehavior(const Ref<ZNGEHeroBehavior>& heroBehavior);
    Ref<ZNGEHeroBehavior> getBehaviorByType(std::string_view type) const;
    bool hasActiveBehavior(std::string_view type) const;
    std::vector<Ref<ZNGEHeroBehavior>> getActiveBehaviors() const;
};

} // namespace velkaro
