#pragma once

#include "framework/znengine/ZNGrid.h"
#include "framework/zngameengine/models/vo/ZNGEGameVO.h"

namespace velkaro {

class ZNEngine;

/// The answer to a request for a choice: cells or heroes, in the order chosen.
struct ZNGEEffectChoice {
    CellList cells = {};
    HeroList heroes = {};
};

/// One effect that is to be applied.
struct ZNGEEffectRequest {
    Ref<ZNGEGameVO> game;
    Ref<ZNGEPowerVO> power;
    /// The hero who uses the power, and the other side's defending hero.
    std::string heroId;
    std::string defendingHeroId;
    std::string effectKey;
    JsonBox params;
    /// The acting side.
    int playerType = 0;
    Ref<ZNEngine> engine;
    ZNGEEffectChoice requiredParams = {};

    /// True for anything but "false", so also when absent.
    bool getParamBoolean(std::string_view name) const;
    /// 0 when absent or unreadable.
    int getParamInt(std::string_view name) const;
    /// Not-a-number when absent or unreadable.
    double getParamFloat(std::string_view name) const;
    std::optional<std::string> getParam(std::string_view name) const;
};

/// A choice that an effect needs from the acting side.
class ZNGEEffectRequiredParam : public Object {
public:
    ZNGEEffectRequiredParam(std::string effectKey, int count) : typeEffect(std::move(effectKey)), num(count) {}

    std::string typeEffect;
    JsonBox paramsEffectRequest;
    int num;
};

class ZNGEEffectRequiredGems : public ZNGEEffectRequiredParam {
public:
    ZNGEEffectRequiredGems(std::string effectKey, int count, std::optional<std::string> type)
        : ZNGEEffectRequiredParam(std::move(effectKey), count), targetType(std::move(type)) {}

    /// A text that contains each gem type allowed; none for any.
    std::optional<std::string> targetType;
};

class ZNGEEffectRequiredHeroes : public ZNGEEffectRequiredParam {
public:
    ZNGEEffectRequiredHeroes(std::string effectKey, int count, int side = 1)
        : ZNGEEffectRequiredParam(std::move(effectKey), count), player(side) {}

    /// The side whose heroes are chosen.
    int player;
};

} // namespace velkaro
