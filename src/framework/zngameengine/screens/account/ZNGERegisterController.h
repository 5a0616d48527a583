#pragma once

#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "framework/zngameengine/screens/account/ZNGEAccountFormView.h"

namespace velkaro {

class ZNGERegisterView final : public ZNGEAccountFormView {
public:
    ZNGERegisterView();

private:
    void addRows() override;
};

/// Makes an account, with which the player then logs in. Only the backend judges what was typed.
class ZNGERegisterController final : public ZNGEScreenController {
public:
    static constexpr const char* SUBMIT_EVENT = "ZNGERegisterController.submit";
    static constexpr const char* LOGIN_EVENT = "ZNGERegisterController.login";
    static constexpr const char* ERROR_EVENT = "ZNGERegisterController.error";

    ZNGERegisterController();

private:
    ZNGERegisterView& view() const { return viewAs<ZNGERegisterView>(); }
    Ref<ZNGEScreenView> createView() override { return make<ZNGERegisterView>(); }
    void initializeViewEvents() override;
    void onSubmit(Event& event);
};

} // namespace velkaro
