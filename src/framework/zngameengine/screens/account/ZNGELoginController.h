#pragma once

#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "framework/zngameengine/screens/account/ZNGEAccountFormView.h"

namespace velkaro {

class IAuthProvider;

class ZNGELoginView final : public ZNGEAccountFormView {
public:
    ZNGELoginView();

private:
    void addRows() override;
};

/// The framework's own login, by name and password or as a guest, for a game that brings none.
class ZNGELoginController final : public ZNGEScreenController {
public:
    static constexpr const char* SUBMIT_EVENT = "ZNGELoginController.submit";
    static constexpr const char* REGISTER_EVENT = "ZNGELoginController.register";
    static constexpr const char* LOGIN_GUEST_EVENT = "ZNGELoginController.loginguest";
    static constexpr const char* ERROR_EVENT = "ZNGELoginController.error";
    /// The extra parameter that names the screen to show after the login, in place of the main menu.
    static constexpr const char* MAIN_SCREEN_KEY = "mainScreen";

    ZNGELoginController();

private:
    ZNGELoginView& view() const { return viewAs<ZNGELoginView>(); }
    Ref<ZNGEScreenView> createView() override { return make<ZNGELoginView>(); }
    void initializeViewEvents() override;
    void onSubmit(Event& event);
    void login(const Ref<IAuthProvider>& provider);
};

} // namespace velkaro
