#pragma once

#include "framework/zngameengine/screens/tutorial/ZNGETutorialView.h"

namespace velkaro {

class KTHandComponent;
class ZNGEScreenView;

/// The base of the game's tutorials: the coach speaks in balloons, and a hand points.
class KTTutorial : public ZNGETutorialView {
public:
    static constexpr const char* NARRATOR_TEXTURE = "Sensei_body";

    /// The screen that hosts the tutorial, from before `init`.
    Ref<ZNGEScreenView> view() const { return _view.lock(); }
    void setView(const Ref<ZNGEScreenView>& view);

protected:
    Ref<DisplayObject> createTextContainer(const ZNGETutorialStep& step) override;
    void baseStep(bool waitsForTap) override;

    /// The coach, fading in and centred unless `narratorX` is given. The caller sets its y and adds it.
    static Ref<DisplayObject> createNarrator(double narratorWidth, std::optional<double> narratorX = {},
                                             std::string_view narratorKey = NARRATOR_TEXTURE);
    /// Adds the coach, in place of the one shown.
    Ref<DisplayObject> showNarrator(double narratorWidth, double top, std::optional<double> narratorX = {});
    void removeNarrator() { disposeAndClear(_narrator); }
    /// Adds a hand with its fingertip at `finger`, in place of the one shown.
    Ref<KTHandComponent> showHand(int direction, Point finger, bool taps = true, bool animated = true);
    void removeHand() { disposeAndClear(_arrow); }
    /// A hand that shows a swipe from `from` to `to` over and over, in place of the one shown.
    Ref<KTHandComponent> showSwipingHand(int direction, Point from, Point to);

private:
    Weak<ZNGEScreenView> _view;
    Ref<DisplayObject> _narrator;
    Ref<KTHandComponent> _arrow;
};

} // namespace velkaro
