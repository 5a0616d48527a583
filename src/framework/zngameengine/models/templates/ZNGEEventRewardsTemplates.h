#pragma once

#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "platform/core/Numbers.h"

#include <optional>

namespace velkaro {

/// One thing that a reward gives.
class IZNGERewardElem {
public:
    virtual ~IZNGERewardElem() = default;

    /// One of the `ZNGERewardTypes`.
    virtual std::string getType() const = 0;
    /// The coin type, or the id of the hero template, item or packet.
    virtual std::string getValue() const = 0;
    virtual double getAmount() const = 0;
};

/// What the elements of both kinds of band have in common.
class ZNGEEventRewardsElem : public IZNGERewardElem, public ZNGERewardTypes {
public:
    ZNGEEventRewardsElem() = default;
    ZNGEEventRewardsElem(std::string type, std::string value, double amount)
        : _type(std::move(type)), _value(std::move(value)), _amount(amount) {}

    std::string getType() const override { return _type; }
    std::string getValue() const override { return _value; }
    double getAmount() const override { return _amount; }

private:
    std::string _type;
    std::string _value;
    double _amount = NOT_A_NUMBER;
};

class ZNGEEventPointsRewardsElemTemplate : public ZNGEEventRewardsElem {
public:
    explicit ZNGEEventPointsRewardsElemTemplate(const ZNGEEventRewardsElem& elem) : ZNGEEventRewardsElem(elem) {}

    /// The savegame's collection for this kind of reward.
    std::string getItemVOType() const { return collectionOfType(getType()); }
};

class ZNGEEventPositionsRewardsElemTemplate : public ZNGEEventRewardsElem {
public:
    ZNGEEventPositionsRewardsElemTemplate(const ZNGEEventRewardsElem& elem, bool highlights)
        : ZNGEEventRewardsElem(elem), _highlights(highlights) {}

    bool getHighlights() const { return _highlights; }

private:
    bool _highlights;
};

template <class Elem> struct ZNGEEventRewardsBand {
    std::vector<Elem> elems;

    std::optional<Elem> getFirstElem() const { return elems.empty() ? std::nullopt : std::optional(elems.front()); }
    std::vector<std::string> getTypes() const { return collect(&IZNGERewardElem::getType); }
    std::vector<std::string> getValues() const { return collect(&IZNGERewardElem::getValue); }

private:
    std::vector<std::string> collect(std::string (IZNGERewardElem::*get)() const) const {
        std::vector<std::string> texts;
        for (const Elem& elem : elems)
            texts.push_back((elem.*get)());
        return texts;
    }
};

/// The reward for reaching a number of points in an event.
struct ZNGEEventPointsRewardsTemplate : ZNGEEventRewardsBand<ZNGEEventPointsRewardsElemTemplate> {
    double initPoints = NOT_A_NUMBER;
    double endPoints = NOT_A_NUMBER;
    std::string eventId;
};

/// The reward for ending a ranking between two positions.
struct ZNGEEventPositionsRewardsTemplate : ZNGEEventRewardsBand<ZNGEEventPositionsRewardsElemTemplate> {
    double initPosition = NOT_A_NUMBER;
    double endPosition = NOT_A_NUMBER;
};

} // namespace velkaro
