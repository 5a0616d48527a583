#pragma once

#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "platform/ui/Layout.h"

namespace velkaro {

class LayoutGroup;
class TextField;
class TextInput;

/// How the account forms are drawn. This one is the framework's own: plain shapes and text fields on black, which need
/// no assets. A game gives the forms its own look through its screen manager.
class ZNGEAccountFormLook {
public:
    virtual ~ZNGEAccountFormLook() = default;

    /// What the form's view loads before it is built.
    virtual ZNGEScreenView::Paths assetsPaths() const { return {}; }
    /// Fills the stage, under the form.
    virtual void addBackground(ZNGEScreenView& view) const;
    /// How the stage-high column places the form.
    virtual LineLayout columnLayout() const;
    /// The group that holds the fields, the buttons and the error line, one under another.
    virtual void styleForm(LayoutGroup& form) const;
    virtual Ref<DisplayObject> makeLabel(const std::string& text) const;
    virtual Ref<TextInput> makeInput() const;
    /// A tap sends `Event::TRIGGERED` through it. The first button of a form sends the form.
    virtual Ref<DisplayObject> makeButton(const std::string& caption, bool sendsForm) const;
    /// Red, centred and empty.
    virtual Ref<TextField> makeErrorLine() const;
};

} // namespace velkaro
