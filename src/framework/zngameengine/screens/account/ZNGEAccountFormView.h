#pragma once

#include "framework/zngameengine/screens/ZNGEScreenView.h"

namespace velkaro {

class LayoutGroup;
class TextInput;

/// A column of inputs and buttons over an error line, drawn in the look that the screen manager gives.
class ZNGEAccountFormView : public ZNGEScreenView {
public:
    static constexpr const char* USERNAME_KEY = "username";
    static constexpr const char* EMAIL_KEY = "email";
    static constexpr const char* PASSWORD_KEY = "password";
    /// Says that the server refused for load and that the same will do a little later.
    static constexpr const char* TRY_LATER_KEY = "try_later";

    /// What the error line says of a failed call: the server's own description, or, for a refusal for load, to try
    /// again later, in the player's language.
    static std::string errorLine(const ErrorText& code, const std::string& message);

protected:
    /// An `errorEvent` on the view writes its data into the error line.
    explicit ZNGEAccountFormView(const char* errorEvent) : _errorEvent(errorEvent) {}

    /// Adds the fields and the buttons, from the top.
    virtual void addRows() = 0;
    void addField(const std::string& key, const std::string& label, bool isMasked = false);
    void addButton(const std::string& caption, const char* eventType);
    /// Its event bubbles, with a `ValueMap` of the fields' texts.
    void addSubmitButton(const char* eventType);

private:
    Paths getGeneralAssetsPaths() const final;
    std::string getApplicationAssetsRelativePath() const final { return "assets/"; }
    void initializeUIComponents(Callback<> onComplete) final;
    void addButton(const std::string& caption, bool sendsForm, Callback<> onTriggered);

    const char* _errorEvent;
    Ref<LayoutGroup> _form;
    std::map<std::string, Ref<TextInput>> _fields;
};

} // namespace velkaro
