#pragma once

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "game/models/vo/KTSavegameVO.h"

namespace velkaro {

class KTSavegameModel : public ZNGESavegameModel {
protected:
    /// Puts the heroes of the default rewards into the squad and the lineup.
    void initializeSavegame(Callback<> onCompleteCallback, Callback<> onErrorCallback) override;
    bool recoverFirstRun() override;

    Ref<ZNGESaveGameVO> savegameFactory() const override { return make<KTSavegameVO>(); }
    Ref<ZNGEClientDataVO> clientDataFactory() const override { return make<KTClientDataVO>(); }
    Ref<ZNGESaveGameVO> getSavegameFromObjectData(const Json& data) const override;
    Ref<ZNGECurrentMatch> getCurrentMatchFromObjectData(const Json& data) const override;
};

/// Throws before the first login. What it gives is replaced by the next save.
KTClientDataVO& ktClientData();

} // namespace velkaro
