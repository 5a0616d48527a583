#pragma once

#include "framework/zngameengine/screens/account/ZNGEAccountFormLook.h"

namespace velkaro {

/// The account forms on a panel of the popups over the pitch, with the game's inputs, buttons and lettering.
class KTAccountFormLook final : public ZNGEAccountFormLook {
public:
    ZNGEScreenView::Paths assetsPaths() const override;
    void addBackground(ZNGEScreenView& view) const override;
    LineLayout columnLayout() const override;
    void styleForm(LayoutGroup& form) const override;
    Ref<DisplayObject> makeLabel(const std::string& text) const override;
    Ref<TextInput> makeInput() const override;
    Ref<DisplayObject> makeButton(const std::string& caption, bool sendsForm) const override;
    Ref<TextField> makeErrorLine() const override;
};

} // namespace velkaro
