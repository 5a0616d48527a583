/*
 * Builds an account form out of the parts that the current look makes, and turns its buttons into
 * events on the view. The build runs from the backdrop to a scrolling column, the form group, the
 * subclass's rows and last the error line. Inputs are kept by key, so that a submit can gather
 * their texts into one map. A controller answers a failure by dispatching the error event back on
 * the same view.
 */
#include "framework/zngameengine/screens/account/ZNGEAccountFormView.h"

#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/account/ZNGEAccountFormLook.h"
#include "library/localization/Locale.h"
#include "library/nubrix/ErrorCode.h"
#include "platform/text/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TextInput.h"

namespace velkaro {

namespace {

// Asked of the screen manager at each use, so no look is stored in the view.
const ZNGEAccountFormLook& look() {
    return screenManager().accountFormLook();
}

} // namespace

std::string ZNGEAccountFormView::errorLine(const ErrorText& code, const std::string& message) {
    return code == ErrorCode::TRY_LATER ? Locale::getInstance().getText(TRY_LATER_KEY) : message;
}

ZNGEScreenView::Paths ZNGEAccountFormView::getGeneralAssetsPaths() const {
    return look().assetsPaths();
}

void ZNGEAccountFormView::initializeUIComponents(Callback<> onComplete) {
    look().addBackground(*this);
    const auto column = add<ScrollContainer>();
    column->setSize(stageWidth(), stageHeight());
    column->content().setVerticalLayout(look().columnLayout());
    _form = column->content().add<LayoutGroup>();
    look().styleForm(*_form);
    // `_form` must exist by now, since the rows are appended to it. The error line is added
    // afterwards and so stays beneath them.
    addRows();

    const auto errorLine = look().makeErrorLine();
    _form->addChild(errorLine);
    // Data that holds no string empties the line. The listener keeps its own reference to the
    // line, so no field is needed for it.
    addEventListener(_errorEvent, this,
                     [errorLine](Event& event) { errorLine->setText(event.data().find<std::string>().value_or("")); });
    onComplete();
}

void ZNGEAccountFormView::addField(const std::string& key, const std::string& label, bool isMasked) {
    _form->addChild(look().makeLabel(label));
    const auto input = look().makeInput();
    input->setName(key);
    input->setDisplayAsPassword(isMasked);
    _form->addChild(input);
    // Keys must differ within a form: a second input under the same key would still be shown, but
    // would replace the first in the map and in what is sent.
    _fields[key] = input;
}

void ZNGEAccountFormView::addButton(const std::string& caption, bool sendsForm, Callback<> onTriggered) {
    const auto button = look().makeButton(caption, sendsForm);
    button->addEventListener(Event::TRIGGERED, this, std::move(onTriggered));
    _form->addChild(button);
}

void ZNGEAccountFormView::addButton(const std::string& caption, const char* eventType) {
    // Only the pointer is captured, so `eventType` must outlive the button, as the controllers'
    // constants do.
    addButton(caption, false, [this, eventType] { dispatchEventWith(eventType); });
}

void ZNGEAccountFormView::addSubmitButton(const char* eventType) {
    addButton("SUBMIT", true, [this, eventType] {
        // Read at the tap, not when the button is built, so the event carries what the player has
        // typed by then.
        ValueMap texts;
        for (const auto& [key, input] : _fields)
            texts[key] = input->text();
        dispatchEventWith(eventType, true, texts);
    });
}

} // namespace velkaro
