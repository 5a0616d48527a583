#pragma once

#include <string>
#include <string_view>

namespace velkaro {

class ZNGEHeroVO;

enum class HeroValues { Exact, Rounded };

/// A power's description, with "[heroValueWithType,red]" filled from the hero's damage.
std::string describePower(std::string_view description, const ZNGEHeroVO& hero, HeroValues values);

} // namespace velkaro
