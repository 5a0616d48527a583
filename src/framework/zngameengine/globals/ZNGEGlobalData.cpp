/*
 * Keeps the stage's scale in the application state, with each axis measured on its own.
 */
#include "framework/zngameengine/globals/ZNGEGlobalData.h"

#include "platform/core/ApplicationState.h"

namespace velkaro {

namespace {

struct GlobalScale {
    double x = 1;
    double y = 1;
};

} // namespace

void ZNGEGlobalData::setGlobalScale(double stageWidth, double stageHeight) {
    // A stage of 1280 by 960 gives 2 across and 1 down.
    applicationState<GlobalScale>() = {stageWidth / STAGE_WIDTH_DEFAULT, stageHeight / STAGE_HEIGHT_DEFAULT};
}

double ZNGEGlobalData::scaleX() {
    return applicationState<GlobalScale>().x;
}

double ZNGEGlobalData::scaleY() {
    return applicationState<GlobalScale>().y;
}

} // namespace velkaro
