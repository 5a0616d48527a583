#include "game/screens/events/KTRankingScoreListRenderer.h"

#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "game/globals/KTConstants.h"
#include "game/screens/events/KTRankingScoreItem.h"
#include "game/screens/events/KTRankingSubtitle.h"

namespace velkaro {

namespace {

constexpr double WIDTH = KTConstants::STAGE_WIDTH;
constexpr double END_ROOM = 100;

} // namespace

void KTRankingScoreListRenderer::commitData() {
    disposeChildren();
    if (const auto score = data().find<ZNGERankingScoreVO>()) {
        const auto item = add<KTRankingScoreItem>(_assetManager);
        item->setIndex(index());
        item->setScore(*score);
        return setSize(WIDTH, item->height());
    }
    if (data().isNone())
        return setSize(WIDTH, END_ROOM);
    if (const auto room = data().find<double>())
        return setSize(WIDTH, *room);
    setSize(WIDTH, add<KTRankingSubtitle>(_assetManager)->height());
}

} // namespace velkaro
