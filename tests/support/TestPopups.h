#pragma once

#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "support/TestGui.h"

namespace velkaro {

/// A `TestGui` that shows popups, reads what is drawn and notes events.
class TestPopups : public TestGui {
public:
    using TestGui::TestGui;

    /// Pushes the popup, and waits until it has appeared.
    template <class Popup> Ref<Popup> show(Ref<Popup> popup) {
        ZNGEPopupManager::addPopUp(popup);
        advance(0.2);
        return popup;
    }

    /// These three find only what is showing.
    Ref<KTButton> button(const char* textKey) {
        return find<KTButton>([&](KTButton& found) { return isShowing(&found) && found.text() == textOf(textKey); });
    }
    Ref<TextField> field(const std::string& text) {
        return find<TextField>([&](TextField& found) { return isShowing(&found) && found.text() == text; });
    }
    static int countPictures(const Ref<DisplayObject>& root, const Ref<Texture>& texture) {
        return countOf(
            findAllIn<Image>(root, [&](Image& found) { return isShowing(&found) && found.texture() == texture; }));
    }

    void listen(const Ref<EventDispatcher>& sender, const std::vector<const char*>& types) {
        for (const char* type : types)
            sender->addEventListener(type, nullptr, [this](Event& event) {
                const auto data = event.data().find<std::string>();
                heard.push_back(event.type() + (data ? ":" + *data : ""));
            });
    }

    /// Each event's type, followed by ":" and its data when that is a text.
    std::vector<std::string> heard;
};

} // namespace velkaro
