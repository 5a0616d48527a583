/*
 * Brings the game up in a fixed order: platform and stage constants first, then the stage that is
 * sized from them, then the listeners that need that stage. A black quad covers the screen until
 * the stage reports its root. From then on the code only reacts to events, forwarding the back key
 * to the screen manager and uncaught errors to the statistics.
 */
#include "main/KTMainMobile.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/assets/KTEmbededAssets.h"
#include "game/globals/KTConstants.h"
#include "game/main/KTMainController.h"
#include "game/screens/common/KTScreenManager.h"
#include "library/utils/AppPlatforms.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

void KTMainMobile::construct() {
    // `main` keeps no reference to this object, so it has to hold itself.
    keepUntilDisposed();
    EventDispatcher& application = runtime().application();
    application.addEventListener(ApplicationEvent::UNCAUGHT_ERROR, this, &KTMainMobile::onUncaughtErrorEvent);
    ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::searchPlatformByCapabilities());
    KTConstants::setStage(runtime().device().screenSize);
    AppPlatforms::detectPlatform();

    // Must precede the listeners below, which take the stage's pointer.
    initRenderer();
    if (runtime().device().isDebugger)
        _renderer->showStatistics();
    if (!ZNGEPlatformUtils::isIOS())
        application.addEventListener(ApplicationEvent::KEY_DOWN, this, &KTMainMobile::onkeyDown);
    application.addEventListener(ApplicationEvent::ACTIVATE, _renderer.get(), &Stage::start);
    application.addEventListener(ApplicationEvent::DEACTIVATE, _renderer.get(), &Stage::stop);
}

void KTMainMobile::initRenderer() {
    const Size screen = runtime().device().screenSize;
    const double fittingHeight = KTConstants::STAGE_HEIGHT();
    const Size size{KTConstants::STAGE_WIDTH, std::max<double>(fittingHeight, ZNGEGlobalData::STAGE_HEIGHT_DEFAULT)};
    // The viewport narrows only when the fitting height is below the default. With 900 against
    // 1000, a screen 1500 wide gets a viewport of 1350 and 75 left on each side.
    const double viewportWidth = screen.width * fittingHeight / size.height;
    const Rectangle viewport{(screen.width - viewportWidth) / 2, 0, viewportWidth, screen.height};

    _renderer = make<Stage>(size, viewport);
    ZNGEGlobalData::setGlobalScale(size.width, size.height);
    if (viewport.x > 0)
        addSideBands(viewport, screen);
    _splash = _renderer->screenLayer().add<Quad>(screen.width, screen.height, Colors::BLACK);
    // Registered before `createRoot`, so that the event cannot be missed.
    _renderer->addEventListener(Stage::ROOT_CREATED, this, [this] { disposeAndClear(_splash); });
    _renderer->createRoot([] { return make<KTMainController>(); });
}

void KTMainMobile::addSideBands(const Rectangle& viewport, Size screen) {
    for (const auto& [picture, x] :
         {std::pair(KTEmbededAssets::IpadBandLeft, 0.0), std::pair(KTEmbededAssets::IpadBandRigth, viewport.right())}) {
        const auto band = _renderer->screenLayer().add<Image>(Texture::fromFile(picture));
        band->setX(x);
        // The viewport is centred, so its left edge is also the width of either band.
        band->setSize(viewport.x, screen.height);
    }
}

void KTMainMobile::onkeyDown(KeyboardEvent& key) {
    // Until the screen manager is registered, the back key keeps its default action.
    if (key.keyCode() != KeyboardEvent::BACK ||
        !ZNGEModelContainer::instance().existModel(ZNGEModelContainerKeys::SCREEN_MANAGER))
        return;
    key.preventDefault();
    key.stopImmediatePropagation();
    ktScreenManager().softBack();
}

void KTMainMobile::onUncaughtErrorEvent(const Event& error) {
    // An error can arrive before the statistics manager is registered, hence a lookup that may
    // find nothing.
    if (const auto stats = findRegistered<ZNGEStatsManager>(ZNGEModelContainerKeys::STATS_MANAGER))
        stats->registerError(error.type(), error.data().as<std::string>());
    else
        log::debug("StatsManager no esta iniciado");
}

} // namespace velkaro
