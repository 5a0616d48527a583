/*
 * Keeps the marks of finished tutorials in the current client data and saves the game after each
 * change, while the running flag and the current key live in this object alone.
 */
#include "framework/zngameengine/screens/tutorial/ZNGETutorialManager.h"

#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"

namespace velkaro {

bool ZNGETutorialManager::isTutorialFinished(std::string_view key) {
    return currentClientData().isTutorialFinished(key);
}

// The key is a copy, so it outlives the reset of currentTutKey, from which
// markCurrentTutorialAsFinished passes it.
void ZNGETutorialManager::markTutorialAsFinished(std::string key) {
    currentClientData().markTutorialAsFinished(key);
    savegameModel().updateSavegame({}, {}, false);
    setIsRunning(false);
}

void ZNGETutorialManager::unmarkTutorial(const std::string& key) {
    currentClientData().unmarkTutorial(key);
    savegameModel().updateSavegame({}, {}, false);
}

// Does nothing while there is no current key.
void ZNGETutorialManager::markCurrentTutorialAsFinished() {
    if (currentTutKey)
        markTutorialAsFinished(*currentTutKey);
}

void ZNGETutorialManager::setIsRunning(bool running) {
    _isRunning = running;
    if (!running)
        currentTutKey.reset();
}

ZNGETutorialManager& tutorialManager() {
    return registered<ZNGETutorialManager>(ZNGEModelContainerKeys::TUTORIAL_MANAGER);
}

} // namespace velkaro
