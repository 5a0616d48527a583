/*
 * Runs the login screen: its view lists the rows, and its controller turns the view's events into
 * logins or a change of screen. A submitted form and the guest button differ only in the provider
 * they make; both go through `login()`. Success leads to another screen, while a failure goes back
 * to the view as `ERROR_EVENT`, which the form writes into its error line.
 */
#include "framework/zngameengine/screens/account/ZNGELoginController.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "library/nubrix/auth/AuthProviders.h"

namespace velkaro {

ZNGELoginView::ZNGELoginView() : ZNGEAccountFormView(ZNGELoginController::ERROR_EVENT) {}

void ZNGELoginView::addRows() {
    addField(USERNAME_KEY, "LOGIN");
    addField(PASSWORD_KEY, "PASSWORD", true);
    addSubmitButton(ZNGELoginController::SUBMIT_EVENT);
    addButton("REGISTER", ZNGELoginController::REGISTER_EVENT);
    addButton("GUEST", ZNGELoginController::LOGIN_GUEST_EVENT);
}

ZNGELoginController::ZNGELoginController() {
    tag = ZNGEScreensTags::LOGIN;
    hasHeader = hasFooter = hasBackBtn = false;
}

void ZNGELoginController::initializeViewEvents() {
    view().addEventListener(SUBMIT_EVENT, this, &ZNGELoginController::onSubmit);
    view().addEventListener(LOGIN_GUEST_EVENT, this, [this] { login(make<AnonymousAuthProvider>()); });
    view().addEventListener(REGISTER_EVENT, this, [] { screenManager().showScreen(ZNGEScreensTags::REGISTER, false); });
}

void ZNGELoginController::onSubmit(Event& event) {
    // The map comes from `addSubmitButton()`, so the keys read here must be among those that
    // `addRows()` gave to `addField()`.
    const auto form = event.data().as<ValueMap>();
    login(make<SimpleAuthProvider>(valueAt(form, ZNGELoginView::USERNAME_KEY).as<std::string>(),
                                   valueAt(form, ZNGELoginView::PASSWORD_KEY).as<std::string>()));
}

void ZNGELoginController::login(const Ref<IAuthProvider>& provider) {
    const auto onSuccess = [this] {
        // With `mainScreen` set to "lobby" in the extra parameters, "lobby" is shown; with no
        // string there, the main menu.
        screenManager().showScreen(
            valueAt(extraParams, MAIN_SCREEN_KEY).find<std::string>().value_or(ZNGEScreensTags::MAIN_MENU));
    };
    const auto onError = [this](const ErrorText& code, const std::string& message) {
        view().dispatchEventWith(ERROR_EVENT, true, ZNGEAccountFormView::errorLine(code, message));
    };
    // The answer can arrive after the player has left the screen, so both callbacks are guarded
    // and are then dropped instead of touching a view that has gone.
    authModel().login(provider, guard(onSuccess), guard(onError));
}

} // namespace velkaro
