#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/splash/KTSplashView.h"

namespace velkaro {

/// The title screen, where a player without an account logs in, and where a failed change of screen ends.
class KTSplashController final : public KTScreenController {
public:
    /// A `Callback<>` that leads on when the player leaves; without one the main menu follows.
    static constexpr const char* ON_EXIT_PARAM = "splash_on_exit_param";

    KTSplashController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;

private:
    KTSplashView& view() const { return viewAs<KTSplashView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTSplashView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void checkLogin();
    void onExit();

    bool _hasScreenError = false;
};

} // namespace velkaro
