/*
 * Runs the registration screen: the view collects a name, an email and a password, and the
 * controller copies them into a provider for the auth model. Nothing is checked on the way, so an
 * empty field is sent as it is. Success opens the login screen and does not log the player in; a
 * failure is written into the form's error line.
 */
#include "framework/zngameengine/screens/account/ZNGERegisterController.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "library/nubrix/auth/AuthProviders.h"

namespace velkaro {

namespace {

// Shared by the LOGIN button and a successful registration, so both leave by the same way.
void showLogin() {
    screenManager().showScreen(ZNGEScreensTags::LOGIN);
}

} // namespace

ZNGERegisterView::ZNGERegisterView() : ZNGEAccountFormView(ZNGERegisterController::ERROR_EVENT) {}

void ZNGERegisterView::addRows() {
    addField(USERNAME_KEY, "USERNAME");
    addField(EMAIL_KEY, "EMAIL");
    addField(PASSWORD_KEY, "PASSWORD", true);
    addSubmitButton(ZNGERegisterController::SUBMIT_EVENT);
    addButton("LOGIN", ZNGERegisterController::LOGIN_EVENT);
}

ZNGERegisterController::ZNGERegisterController() {
    tag = ZNGEScreensTags::REGISTER;
    hasHeader = hasFooter = hasBackBtn = false;
}

void ZNGERegisterController::initializeViewEvents() {
    view().addEventListener(SUBMIT_EVENT, this, &ZNGERegisterController::onSubmit);
    view().addEventListener(LOGIN_EVENT, this, showLogin);
}

void ZNGERegisterController::onSubmit(Event& event) {
    // Each key read below needs its `addField()` in `addRows()`, since the map holds just the
    // fields of the form.
    const auto form = event.data().as<ValueMap>();
    const auto account = make<SimpleRegisterProvider>();
    account->username = valueAt(form, ZNGERegisterView::USERNAME_KEY).as<std::string>();
    account->email = valueAt(form, ZNGERegisterView::EMAIL_KEY).as<std::string>();
    account->password = valueAt(form, ZNGERegisterView::PASSWORD_KEY).as<std::string>();

    const auto onError = [this](const ErrorText& code, const std::string& message) {
        // Dispatched on the view because the form listens there for the event type that its
        // constructor was given.
        view().dispatchEventWith(ERROR_EVENT, true, ZNGEAccountFormView::errorLine(code, message));
    };
    // `showLogin` uses nothing of the controller, yet is guarded too: a late answer must not pull
    // a player who has left back to the login screen.
    authModel().registerAccount(account, guard(showLogin), guard(onError));
}

} // namespace velkaro
