/*
 * Plays the button sound on each tap, on top of what the base button sets up.
 */
#include "game/gui/KTBackBtn.h"

#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"

namespace velkaro {

void KTBackBtn::construct() {
    ZNGEBackBtn::construct();
    addEventListener(Event::TRIGGERED, this, [] { soundManager().playSound(KTSound::BUTTON_SOUND); });
}

} // namespace velkaro
