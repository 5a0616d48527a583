#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace velkaro {

struct ZNGEPowerCondition {
    static constexpr const char* KEY_LIFE = "life";
    static constexpr const char* KEY_SHIELD = "shield";

    static constexpr const char* LESS_THAN = "<";
    static constexpr const char* LESS_EQUAL_THAN = "<=";
    static constexpr const char* EQUAL = "==";
    static constexpr const char* NOT_EQUAL = "!=";
    static constexpr const char* GREATER_THAN = ">";
    static constexpr const char* GREATER_EQUAL_THAN = ">=";

    std::string key;
    std::string condition;
    double value = NOT_A_NUMBER;

    /// Compares with `compareValue` on the left. An unknown operator gives false.
    bool evaluate(double compareValue) const;
};

/// The parameters of each effect, as the file gives them, by effect key.
using EffectsParams = ByKey<JsonBox>;

/// One level of a power.
class ZNGEPowerEffectsLevelTemplate : public Object {
public:
    int level = 0;
    /// In energy of the power's gem type.
    int cost = 0;
    EffectsParams effectsParams;
    /// The effects that are not immediate. No match applies them.
    EffectsParams effectsDelayedParams;
    std::string description;
    std::string specificDescription;
};

class ZNGEPowerTemplate : public Object {
public:
    static constexpr const char* NORMAL = "inmediate";
    static constexpr const char* PASSIVE = "passive";
    static constexpr const char* COUNTER = "counter";

    std::string id;
    std::string name;
    /// The gem type whose energy pays for the power.
    std::string type;
    std::string powerType = NORMAL;
    std::vector<ZNGEPowerCondition> conditions;
    /// Its size is the power's top level.
    std::map<int, Ref<ZNGEPowerEffectsLevelTemplate>, std::less<>> powerEffectsByLevel;
};

} // namespace velkaro
