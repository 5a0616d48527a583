#pragma once

#include "framework/zngameengine/screens/ZNGEScreenController.h"

namespace velkaro {

class ZNEngine;
class ZNGEBaseModifier;
class ZNGEEffectListResponse;
class ZNGEEffectResponse;
class ZNGEGameModel;
struct IZNGEGameView;

/// Stands between a match's board and its model: it passes on the events of each, starts the rival's side, and does the
/// board work of powers.
class ZNGEGameController : public ZNGEScreenController {
public:
    ZNGEGameController() { hasBackBtn = false; }

    /// 0 for the user, 1 for the rival.
    int turn() const;

protected:
    Ref<ZNGEScreenView> createView() override = 0;
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    virtual void initializeModelEvents();
    void onDispose() override;

    virtual void onGemsMatched(Event& event);
    virtual void onTurnChanged();
    virtual void onTurnFinished();
    virtual void onCounterFinished(Event& event);
    /// Ends play: no step of a turn runs afterwards.
    virtual void onGameFinished();
    virtual void initializeIATurn();
    virtual void changeTurn();
    virtual Ref<ZNGEBaseModifier> createModifier(int playerType, std::string_view modifierType, double modifierValue);
    /// One effect after another, each when the board has settled from the last.
    virtual void applyEffectsInZNEngine(const Ref<ZNGEEffectListResponse>& response, Callback<> onComplete = {});
    virtual void waitForRecheckForMatches(Callback<> onComplete);
    virtual void preApplyEffectInZNEngine(const ZNGEEffectResponse& effect, int playerType, Callback<> onComplete);
    virtual void applyEffectInZNEngine(const ZNGEEffectResponse& effect, int playerType, Callback<> onComplete);
    virtual void onMatchResolved(Event& event);
    virtual void onNoActiveHeros();

    IZNGEGameView& gameView() const;
    ZNEngine& engine() const;

    // The steps of a turn. Each is dropped once the match has ended or the screen has gone.
    bool hasEnded() const { return _play->isDisposed(); }
    template <class F> auto step(F callable) { return _play->guard(guard(std::move(callable))); }
    void after(double seconds, Callback<> next);
    void once(EventDispatcher& sender, const char* type, Callback<> next);
    void listen(EventDispatcher& sender, const char* type, Callback<Event&> handler);

    Ref<ZNGEGameModel> _model;

private:
    void applyEffectsFrom(std::size_t index, const Ref<ZNGEEffectListResponse>& response, Callback<> onComplete);

    /// Owns the steps.
    Ref<Object> _play = make<Object>();
};

} // namespace velkaro
