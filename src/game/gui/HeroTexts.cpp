/*
 * Fills a power's description with one hero's numbers by registering a function in the shared
 * Locale for the length of a single parse.
 */
#include "game/gui/HeroTexts.h"

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "library/localization/Locale.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr const char* HERO_VALUE_FUNCTION = "heroValueWithType";

} // namespace

std::string describePower(std::string_view description, const ZNGEHeroVO& hero, HeroValues values) {
    Locale& locale = Locale::getInstance();
    // Captures the hero by reference, so it must not stay registered after this call.
    locale.setFunction(HERO_VALUE_FUNCTION, [&](const std::vector<std::string>& arguments) {
        const double damage = arguments.empty() ? NOT_A_NUMBER : hero.damageForType(arguments.front());
        // A missing argument and a damage that is not a number both show as "0".
        return std::isnan(damage) ? "0" : toText(values == HeroValues::Rounded ? roundHalfUp(damage) : damage);
    });
    std::string filled = locale.parseText(description, TextArguments{});
    locale.unsetFunction(HERO_VALUE_FUNCTION);
    return filled;
}

} // namespace velkaro
