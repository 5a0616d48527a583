#pragma once

#include "platform/core/Object.h"

#include <optional>

namespace velkaro {

/// The state of the tutorials that a screen view shows by itself. Its marks are saved on the device only.
class ZNGETutorialManager : public Object {
public:
    static bool isTutorialFinished(std::string_view key);
    void markTutorialAsFinished(std::string key);
    static void unmarkTutorial(const std::string& key);
    void markCurrentTutorialAsFinished();

    bool isRunning() const { return _isRunning; }
    /// Stopping forgets the current key.
    void setIsRunning(bool running);

    std::optional<std::string> currentTutKey;
    bool enabled = true;

private:
    bool _isRunning = false;
};

ZNGETutorialManager& tutorialManager();

} // namespace velkaro
