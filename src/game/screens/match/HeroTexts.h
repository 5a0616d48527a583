#pragma once

#include <string>
#include <string_view>

namespace velkaro {

class ZNGEHeroVO;
class ZNGEPowerVO;

enum class HeroValues { Exact, Rounded };

/// A power's description at its level, with "[heroValueWithType,red]" filled from the hero's damage.
std::string describePower(const ZNGEPowerVO& power, const ZNGEHeroVO& hero, HeroValues values);

} // namespace velkaro
