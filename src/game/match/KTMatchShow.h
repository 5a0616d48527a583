#pragma once

#include "framework/znengine/ZNMatch.h"

namespace velkaro {

class AssetManager;
class Sprite;

/// Plays the lights, the symbol and, at high quality, the particles and sound of one match over a board. Everything
/// that it adds removes itself. `centre` is in the board's coordinates.
void showMatch(Sprite& board, const AssetManager& assets, const ZNMatch& match, Point centre);

} // namespace velkaro
