#pragma once

namespace velkaro {

class ZNGEScreenManager;

/// Gives each of the game's screen tags its controller.
void registerGameScreens(ZNGEScreenManager& screens);

} // namespace velkaro
