#pragma once

#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"
#include "game/models/vo/KTMatchResultVO.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class KTRewardsContainerView;
class Image;
class ParticleSystem;
class TweenTimeline;

struct ResultsEvent {
    static constexpr const char* CONTINUE_EVENT = "continueEvent";
    /// The rewards have been listed, and may be consumed.
    static constexpr const char* RESULTS_LOADED = "resultsLoaded";
};

struct KTResultScreenModel {
    KTMatchResultVO matchResultVO;
    RewardList rewards;
    std::string gameMode;
};

/// The end of a match: a celebration with the rewards after a win, and a quiet score otherwise.
class KTResultsView final : public KTScreenView {
public:
    void setModel(KTResultScreenModel model);

private:
    std::string getLocalizedPath() const override { return "assets/localized/result"; }
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;

    // Each piece of the win is added together with its place in the sequence.
    void buildWin();
    void addGlow();
    void addRewards();
    Ref<DisplayObject> makeEventPoints() const;
    void addWinHeader();
    void addWinScore();
    void placeWinner();
    void startCelebration();
    void slideRewardsIn();
    void launchFirework();

    void buildLoss();

    Ref<DisplayObject> addTitleOn(double bandTop);
    Ref<DisplayObject> addContinueBar();
    Ref<ParticleSystem> addUpsideDown(const char* particlesName, Point position);

    double centerX() const { return stageWidth() / 2.0; }

    KTResultScreenModel _model;
    Ref<KTRewardsContainerView> _rewardsList;
    Ref<TweenTimeline> _sequence;
    Ref<Image> _winner;
};

} // namespace velkaro
