/*
 * Queues the pictures of prizes for loading and reports when the queue is through.
 */
#include "game/screens/common/views/component/RewardPictures.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"

namespace velkaro {

void RewardPictures::load(const std::vector<Prize>& prizes, Callback<> onLoaded) {
    setVerbose(true);
    // The insert succeeds only for a new name, so a picture shared by two prizes or asked for
    // again later is queued once.
    for (const Prize& prize : prizes)
        if (const auto pattern = prize.picturePattern(); pattern && _requested.insert(prize.pictureName()).second)
            enqueue(ZNGEAssetsData::getAssetFirstExistingAbsolutePath(*pattern, prize.key));
    loadQueue([onLoaded](double ratio) {
        if (ratio >= 1)
            onLoaded();
    });
}

} // namespace velkaro
