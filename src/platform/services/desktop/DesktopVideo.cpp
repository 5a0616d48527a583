/*
 * Shows one video view on the current stage's screen layer, and sends its notices on with the same
 * type and data. `createPlayer` has to come before `play`, which works on the view it made.
 */
#include "platform/display/Stage.h"
#include "platform/services/VideoService.h"
#include "platform/services/video/VideoView.h"

namespace velkaro {

namespace {

/// Puts a `VideoView` on the layer above the stage, and passes its notices on.
class DesktopVideo final : public VideoService {
public:
    // Has to be true before `createPlayer`, which takes the layer from the current stage.
    bool isSupported() const override { return Stage::current() != nullptr; }

    void createPlayer(const Options& options) override {
        // Without this the former view would stay on the layer with nothing left to remove it.
        removePlayer();
        const Rectangle& area = options.area;
        _view = Stage::current()->screenLayer().add<VideoView>(options.url, Size{area.width, area.height});
        _view->setPosition(area.x, area.y);
        for (const char* notice : {READY, ENDED, TAPPED, ERROR})
            _view->addEventListener(notice, this,
                                    [this](Event& event) { dispatchEventWith(event.type(), false, event.data()); });
    }

    void play() override { _view->play(); }
    void removePlayer() override { disposeAndClear(_view); }

private:
    Ref<VideoView> _view;
};

} // namespace

Ref<VideoService> VideoService::makeDefault() {
    return make<DesktopVideo>();
}

} // namespace velkaro
