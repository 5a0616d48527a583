#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class ZNGECustomAssetManager;

struct ZNGETutorialStep {
    std::string text;
    /// Where the text is shown, on the stage.
    Rectangle area;
};

/// One of several rounded holes in the dark layer, and what a tap on it does.
struct ZNGETutorialBound {
    ZNGETutorialBound(int left, int top, int holeWidth, int holeHeight, int cornerDiameter)
        : x(left == 0 ? 1 : left), y(top == 0 ? 1 : top), width(holeWidth), height(holeHeight),
          radious(cornerDiameter) {}

    bool hasIndicator() const { return direction >= 0; }

    int x;
    int y;
    int width;
    int height;
    int radious;
    int direction = 0;
    /// The dispatcher, if any, sends this bubbling event with `bundle` as its data.
    std::string eventId;
    Value bundle;
    Weak<EventDispatcher> dispatcher;
};

/// An overlay that darkens the stage and leads the player through steps. A subclass adds its texts and actions when it
/// is built. A step's action runs when its text is shown and says what ends the step; without one, a tap does.
class ZNGETutorialView : public Sprite {
public:
    /// The dark layer has faded in, and the first step is about to show.
    static constexpr const char* TUTORIAL_ACTIVE = "TUTORIAL_ACTIVE";
    /// Bubbles when the last step has been passed.
    static constexpr const char* TUTORIAL_FINISHED = "TUTORIAL_FINISHED";
    static constexpr double DISABLER_ALPHA = 0.6;

    /// Starts the fade-in. The caller adds the overlay to the display right afterwards.
    void init(Ref<ZNGECustomAssetManager> assetManager = nullptr);
    void nextAction();

    const std::string& tutorialKey() const { return _tutorialKey; }
    void setTutorialKey(std::string key) { _tutorialKey = std::move(key); }
    /// From 1; 0 before the first step.
    int currentStep() const { return _currentAction + 1; }
    /// The one hole of the dark layer, when it has one.
    const std::optional<Rectangle>& hole() const { return _hole; }

protected:
    /// Steps for the texts `prefix`1 to `prefix``num`.
    void addTextsByPrefix(const std::string& prefix, int num, const Rectangle& area);
    void addStepTextKey(const std::string& key, const Rectangle& area);
    void addStepText(std::string text, const Rectangle& area) { addTutotorialStep({std::move(text), area}); }
    void addTutotorialStep(ZNGETutorialStep step) { _tutorialSteps.push_back(std::move(step)); }
    /// `step` counts from 1.
    void addAction(int step, Callback<> action) { _tutorialActions[step] = std::move(action); }
    int numActions() const { return countOf(_tutorialSteps); }

    /// Runs `handler` at the next such event only, and not at all once the tutorial has ended.
    void onNext(const Ref<EventDispatcher>& sender, const std::string& type, Callback<Event&> handler);
    void advanceOn(const Ref<EventDispatcher>& sender, const std::string& type);

    // Each dark layer replaces the one before, beneath everything else.
    /// All dark; a tap advances.
    void createDisabler();
    /// One hole. `disableInnerBounds` keeps touches from passing through it; `clickable` lets a tap advance.
    void createDisablerMask(const Rectangle& rect, bool disableInnerBounds = false, bool roundCorners = false,
                            bool clickable = true);
    /// A tap on any of the holes advances.
    void createDisablerMultiMask(const std::vector<ZNGETutorialBound>& tutBounds, bool clickable = false);
    /// What a tap on the current dark layer does from now on; by default, advance.
    void addTapGestureToDisabler(Callback<> onTap = {});
    /// The current dark layer no longer darkens, and still takes every touch.
    void clearDisabler() { _disabler->setAlpha(0); }
    void removeTapGesture() { disposeAndClear(_tapGesture); }

    virtual Ref<DisplayObject> createTextContainer(const ZNGETutorialStep& step);
    virtual void addIndicator(const ZNGETutorialBound&) {}
    virtual void baseStep(bool /*waitsForTap*/) {}
    /// Once the shown step's action, if any, has run.
    virtual void stepShown() {}
    virtual void onTutorialComplete();
    void hideTextAnimation();

    static int stageWidth();
    static int stageHeight();

    /// Of the hosting screen.
    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<DisplayObject> _currentTextContainer;
    std::string _textFormatID;

private:
    Ref<Sprite> replaceDisabler();
    void showNextText();
    void showNextInteractiveElement();

    std::vector<ZNGETutorialStep> _tutorialSteps;
    std::map<int, Callback<>> _tutorialActions;
    int _currentAction = -1;
    double _stepStartTime = 0;
    std::string _tutorialKey;
    Ref<Sprite> _disabler;
    std::optional<Rectangle> _hole;
    Ref<Object> _tapGesture;
};

} // namespace velkaro
