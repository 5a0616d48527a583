#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// The music and sound switches and, outside the tutorial, a button that sends `KTGameEvent::FINISH_GAME`.
class KTPopupPause final : public KTPopupInfo {
private:
    void initializeContent() override;
    void addSwitch(const char* textKey, double y, bool isOn, Callback<> onChange);
    void onMusicChange();
    void onSoundChange();
    void onExit();
};

} // namespace velkaro
