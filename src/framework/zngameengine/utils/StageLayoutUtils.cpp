/*
 * Asks for the current stage on each call and halves its size for the centre: 640 by 960 gives
 * (320, 480).
 */
#include "framework/zngameengine/utils/StageLayoutUtils.h"

#include "platform/display/Stage.h"

namespace velkaro {

std::optional<Point> StageLayoutUtils::stageSize() {
    const Stage* stage = Stage::current();
    return stage ? std::optional(Point{stage->stageWidth(), stage->stageHeight()}) : std::nullopt;
}

std::optional<Point> StageLayoutUtils::stageCenter() {
    const std::optional<Point> size = stageSize();
    return size ? std::optional(*size * 0.5) : std::nullopt;
}

} // namespace velkaro
