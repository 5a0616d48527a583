#pragma once

namespace velkaro {

class Sprite;

/// The game's share of the start-up step that fills the registry.
namespace KTModelWiring {

/// Ends the screens, popups and sounds of an earlier run of the chain, whose models are about to be replaced.
void retireModels();
void initPopups(Sprite& root);
void registerModels();

} // namespace KTModelWiring

} // namespace velkaro
