#pragma once

#include "game/screens/common/popup/KTPopupMessage.h"

namespace velkaro {

/// A message, with a link button when it has a labelled `url` or a `section`.
class KTPopupInfo : public KTPopupMessage {
public:
    /// The link button asks for the screen tagged `section`.
    static constexpr const char* EVENT_SELECTED = "EVENT_SELECTED";

    /// Opened in the browser; it goes before `section`.
    std::string url;
    std::string urlText;
    std::string section;

    void addURLButton();

protected:
    void initializeContent() override;

private:
    void onURLButton();
};

/// Stays, without any animation, while the login is restored.
class KTPopupRecoveringConnection : public KTPopupInfo {
protected:
    void construct() override;
};

/// Stays while the player waits for the backend.
class KTPopupLoading : public KTPopupInfo {
protected:
    void construct() override;
    void initializeContent() override;
};

} // namespace velkaro
