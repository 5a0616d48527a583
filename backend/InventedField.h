#pragma once

#include "backend/Catalog.h"

#include <string>
#include <vector>

namespace velkaro::backend {

[[nodiscard]] std::string inventName(Dice& dice);

/// The made-up players who fill the ranking of a run, so that a rank means something to a player who is alone on the
/// server. They follow from the ranking key, and gather their points as the run goes by.
class InventedField {
public:
    InventedField(const ServerSettings& settings, const Run& run, Time now);

    [[nodiscard]] int size() const { return static_cast<int>(_points.size()); }
    /// Index 0 is the best.
    [[nodiscard]] int points(int index) const { return _points.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] std::string name(int index) const;
    [[nodiscard]] int countAbove(int points) const;

private:
    std::vector<int> _points;
    int _firstName = 0;
};

} // namespace velkaro::backend
