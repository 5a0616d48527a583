#pragma once

#include "game/screens/common/KTScreenController.h"

namespace velkaro {

// The screens of the game modes that have no content. No control leads to them; only a start message can.

/// Nothing but the menus' backdrop.
class KTEmptyModeView : public KTScreenView {
private:
    Paths getGeneralAssetsPaths() const override { return {"common"}; }
    void initializeUIComponents(Callback<> onComplete) override;
};

class KTDivisionsView final : public KTEmptyModeView {};
class KTVersusView final : public KTEmptyModeView {};
class KTFriendlyView final : public KTEmptyModeView {};

class KTDivisionsController final : public KTScreenController {
public:
    KTDivisionsController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTDivisionsView>(); }
};

class KTVersusController final : public KTScreenController {
public:
    KTVersusController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTVersusView>(); }
};

class KTFriendlyController final : public KTScreenController {
public:
    KTFriendlyController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTFriendlyView>(); }
};

/// The lineup's view, which nobody fills or listens to.
class KTRivalController final : public KTScreenController {
public:
    KTRivalController();

private:
    Ref<ZNGEScreenView> createView() override;
};

} // namespace velkaro
