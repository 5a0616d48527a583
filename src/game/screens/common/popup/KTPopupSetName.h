#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

class TextInput;

class KTPopupSetName : public KTPopupInfo {
public:
    /// Its data is the name as typed, which is never blank. The popup stays until its opener removes it.
    static constexpr const char* SET_NAME_EVENT = "setNameEvent";

    void clearTextInput();

protected:
    void initializeContent() override;
    virtual void onAcceptButton();
    virtual void onCancelButton();

private:
    Ref<TextInput> _textInput;
};

} // namespace velkaro
