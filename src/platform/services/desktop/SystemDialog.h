#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

/// A plain modal box over the whole stage, for what a phone would show in a screen of its own. It needs no asset.
class SystemDialog final : public Sprite {
public:
    struct Row {
        std::string heading;
        std::string detail = {};
        /// At the heading's right.
        std::string status = {};
        bool isHighlighted = false;
    };

    /// Any choice closes the dialog.
    struct Choice {
        std::string label;
        Callback<> onChosen;
    };

    /// False when the application has no stage.
    static bool show(const std::string& title, const std::vector<Row>& rows, const std::vector<Choice>& choices);

    SystemDialog(Size stageSize, const std::string& title, const std::vector<Row>& rows,
                 const std::vector<Choice>& choices);

private:
    void addChoice(Sprite& box, const Choice& choice, double y);
};

} // namespace velkaro
