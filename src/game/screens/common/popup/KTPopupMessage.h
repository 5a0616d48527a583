#pragma once

#include "game/screens/common/popup/KTPopupBase.h"

namespace velkaro {

/// What the information and error popups share: a panel, and a message under the title that makes the popup as tall as
/// it needs to be.
class KTPopupMessage : public KTPopupBase {
public:
    const std::string& message() const { return _message; }
    void setMessage(std::string message);

protected:
    void addPanelAndMessage(std::string_view panelTexture);

private:
    std::string _message;
    Ref<ZNGETextField> _messageTextField;
};

} // namespace velkaro
