#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// Asks a question, and stays until its opener removes it. A tap outside closes it without an answer.
class KTPopupConfirmation : public KTPopupInfo {
public:
    static constexpr const char* ACCEPT_EVENT = "acceptEvent";
    static constexpr const char* CANCEL_EVENT = "cancelEvent";

    void setAcceptButtonLabel(std::string label);
    void setCancelButtonLabel(std::string label);
    bool isAcceptPressed() const { return _isAcceptPressed; }

protected:
    void initializeContent() override;
    virtual void onAcceptButton();
    virtual void onCancelButton();

private:
    std::string _acceptButtonLabel;
    std::string _cancelButtonLabel;
    Ref<KTButton> _acceptButton;
    Ref<KTButton> _cancelButton;
    bool _isAcceptPressed = false;
};

} // namespace velkaro
