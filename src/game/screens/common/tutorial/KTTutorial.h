#pragma once

#include "framework/zngameengine/screens/tutorial/ZNGETutorialView.h"

namespace velkaro {

class KTHandComponent;
class ZNGEScreenView;

/// The base of the game's tutorials: the coach speaks in balloons, and a hand points.
class KTTutorial : public ZNGETutorialView {
public:
    static constexpr const char* NARRATOR_TEXTURE = "Sensei_body";

    /// Where on the stage the things lie that a step, counted from 1, speaks of besides its hole.
    using Topic = std::function<std::vector<Rectangle>(int step)>;

    /// The screen that hosts the tutorial, from before `init`.
    Ref<ZNGEScreenView> view() const { return _view.lock(); }
    void setView(const Ref<ZNGEScreenView>& view);
    /// Asked at every step, so that the balloon and the coach leave what it speaks of in sight.
    void setTopic(Topic topic) { _topic = std::move(topic); }

protected:
    Ref<DisplayObject> createTextContainer(const ZNGETutorialStep& step) override;
    void baseStep(bool waitsForTap) override;
    void stepShown() override;

    /// Something that the shown step speaks of, besides its hole, until the next step.
    void keepClear(const Rectangle& area) { _keptClear.push_back(area); }
    /// The balloon and the coach move, as little as they can, off the step's hole, its hand and what it speaks of, and
    /// the coach grows smaller where the stage leaves no room for him. Each step does so once its action has run; a
    /// step that changes later calls it again.
    void arrangeTalk();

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
    struct Placing {
        Rectangle area;
        double scale = 1;
        /// Of a balloon, leaving its pointer out.
        double boxHeight = 0;
    };

    std::vector<Rectangle> obstacles() const;
    /// Where the step itself put `object`, which is where `arranged` says unless the step has moved it since.
    static Placing wanted(const DisplayObject& object, const std::optional<Placing>& arranged,
                          std::optional<Placing>& stepsOwn);

    Weak<ZNGEScreenView> _view;
    Ref<DisplayObject> _narrator;
    Ref<KTHandComponent> _arrow;
    Topic _topic;
    std::vector<Rectangle> _keptClear;
    std::optional<Placing> _balloonPlaced, _balloonWanted, _coachPlaced, _coachWanted;
};

} // namespace velkaro
