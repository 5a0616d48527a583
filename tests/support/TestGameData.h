#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

/// One of the game's own configuration files as baked, by its file key. The events get dates: the first is running and
/// the others have ended.
Json shippedConfiguration(std::string_view fileKey, std::string_view language = "en");

/// Registers the templates index, the global and effect models and both factories, filled from the game's own
/// configuration. It needs a runtime.
void loadShippedGameData(std::string_view language = "en");
/// The same from an object of files by file key, any of which may be missing.
void loadGameData(const Json& files);

/// A fully evolved, rested hero of a loaded template, with all its powers at `powerLevel`.
Ref<ZNGEHeroVO> makeTestHero(std::string_view templateId, int level = 1, int powerLevel = 0);

} // namespace velkaro
