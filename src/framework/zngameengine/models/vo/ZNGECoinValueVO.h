#pragma once

#include <string>

namespace velkaro {

/// An amount of basic or premium coins.
struct ZNGECoinValueVO {
    std::string coinType;
    int amount = 0;

    bool operator==(const ZNGECoinValueVO&) const = default;
};

} // namespace velkaro
