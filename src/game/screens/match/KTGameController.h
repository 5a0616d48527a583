#pragma once

#include "framework/zngameengine/screens/game/ZNGEGameController.h"
#include "game/models/vo/KTMatchResultVO.h"

namespace velkaro {

class DelayedCall;
class KTGameModel;
class KTGameView;
class KTGameVO;
class KTGem;
class KTMove;
class KTPowerEffectResponse;
struct HeroPowerDAO;

/// Runs one soccer match. A match turn is the user's move, the rival's move, and the outcome of the two; each step
/// starts when the last one's animation ends. Each group of operations below has a source file of its own.
class KTGameController final : public ZNGEGameController {
public:
    /// Before an outcome is shown, and after it.
    static constexpr double TIME_BETWEEN_ANIMATIONS = 0.6;
    static constexpr double TIME_AFTER_ANIMATIONS = 0.25;
    static constexpr const char* ASSETS_PATH = "assets/";
    static constexpr const char* PICTURES_ASSETS_PATH = "assets/game/";

    KTGameController();

    void preinitialize(Callback<> onSuccess, Callback<> onError) override;
    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;

private:
    using Operation = Callback<Callback<>, ErrorCallback>;

    // Setting up.
    Ref<ZNGEScreenView> createView() override;
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    void initializeModelEvents() override;
    void kickOff();
    KTGameView& view() const;
    KTGameModel& model() const;
    KTGameVO& record() const;

    // The two moves.
    void onTurnFinished() override;
    void finishTurn();
    void onMatchResolved(Event& event) override;
    /// A team without stamina plays on.
    void onNoActiveHeros() override {}
    void initializeIATurn() override;
    bool beatsTheBoard(const HeroPowerDAO& choice) const;
    void refreshTeamEnergy();
    void refreshTeamStamina();

    // Their outcome.
    void onModelMoveFinished(Event& event);
    void updateViewWithMove();
    void showOutcome();
    void onSave();
    void onPossessionChanged();
    void handPossessionOver();
    void onGoalScored();
    void onGreatMove();
    void updateFieldStateAndWait();
    void onViewAnimFinished() { updateFieldStateAndWait(); }
    void onGoalAnimFinished();
    void onMoveCompleted();
    void startUserTurn();

    // Powers, and taps on cards and gems.
    void onPowerTriggered(Event& event);
    void onRequireParams(Event& event);
    void onPowerApplied(Event& event);
    void showPowerEffects(const Ref<KTPowerEffectResponse>& response);
    void preApplyEffectInZNEngine(const ZNGEEffectResponse& effect, int playerType, Callback<> onComplete) override;
    void goOnAfterPower(const KTPowerEffectResponse& response);
    void onHeroSelected(Event& event);
    void onGemSelected(Event& event);
    void showHeroForGem(const Ref<KTGem>& gem);

    // The end.
    void forceEnd(bool win, bool abandoned);
    void onGameFinished() override;
    void resolve();
    void callCriticalOperation(const Operation& method, Callback<> callback);
    void resolveMatch(Callback<> onSuccess, ErrorCallback onError);
    void resolvePVPEventMatch(Callback<> onSuccess, ErrorCallback onError);
    void showResults();
    KTMatchResultVO matchResult() const;
    static int timesChapterCompleted();

    Ref<KTMove> _move;
    Ref<DelayedCall> _repeatCall;
};

} // namespace velkaro
