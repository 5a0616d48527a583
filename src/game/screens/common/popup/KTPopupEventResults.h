#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

class KTRewardsList;
class RewardPictures;
class ZNGERewardsVO;

/// The player's place and prizes in a finished event. It unlocks the achievements of that place, and accepting it
/// claims the prizes without waiting for the backend.
class KTPopupEventResults : public KTPopupInfo {
public:
    const Ref<ZNGERewardsVO>& rewardEvent() const { return _rewardEvent; }
    void setRewardEvent(Ref<ZNGERewardsVO> rewardEvent);

protected:
    void initializeContent() override;
    void onDispose() override;
    virtual void onAcceptButton();

private:
    void fill();
    void loadPictures();
    void showTiles();

    Ref<ZNGERewardsVO> _rewardEvent;
    Ref<RewardPictures> _pictures;
    bool _picturesLoaded = false;
    Ref<ZNGETextField> _eventName;
    Ref<ZNGETextField> _position;
    Ref<KTRewardsList> _list;
};

} // namespace velkaro
