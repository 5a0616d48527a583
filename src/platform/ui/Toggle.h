#pragma once

#include "platform/ui/Button.h"

namespace velkaro {

class Image;

/// A switch or check box of two pictures. It sends `CHANGE` when the player flips it, and not when code does.
class Toggle : public Button {
public:
    Toggle(Ref<Texture> off, Ref<Texture> on, bool selected = false);

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

protected:
    void trigger() override;

private:
    Ref<Texture> _off;
    Ref<Texture> _on;
    Ref<Image> _picture;
    bool _selected;
};

} // namespace velkaro
