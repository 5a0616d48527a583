#pragma once

#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "game/screens/packs/KTOpenPacketView.h"

namespace velkaro {

/// Opens one owned packet of the pack that `KTExtraParamKey::PACK_ID` names. Its heroes are in the reserve before the
/// screen shows, so leaving the reveal early loses nothing.
class KTOpenPacketController final : public ZNGEScreenController {
public:
    KTOpenPacketController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;

private:
    KTOpenPacketView& view() const { return viewAs<KTOpenPacketView>(); }

    Ref<ZNGEScreenView> createView() override { return make<KTOpenPacketView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
};

} // namespace velkaro
