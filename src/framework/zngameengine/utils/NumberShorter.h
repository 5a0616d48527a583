#pragma once

#include <optional>
#include <string>

namespace velkaro {

/// Writes large numbers short, as "1.2M".
struct NumberShorter {
    static constexpr const char* SIGN_POSITION_LEFT = "left";
    static constexpr const char* SIGN_POSITION_RIGHT = "right";

    struct Settings {
        /// A unit without a sign is not used.
        std::optional<std::string> tenSign, hundredSign, thousandSign, tenThousandSign, hundredThousandSign,
            millionSign;
        int decimalsPerAbbr = 1;
        std::string signPosition = SIGN_POSITION_RIGHT;
        /// Millions are used from a tenth of one on.
        bool allowLessThanOneUnitAbbr = false;
    };

    NumberShorter() = delete;

    static Settings& settings();
    static std::string shorten(double number);
};

} // namespace velkaro
