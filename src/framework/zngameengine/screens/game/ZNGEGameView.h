#pragma once

#include "framework/zngameengine/models/vo/ZNGEAttackVO.h"
#include "framework/zngameengine/models/vo/ZNGEGameVO.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"

namespace velkaro {

class ZNEngine;
class ZNGEHeroActionView;
class ZNGEHeroView;

/// What the framework's match controller needs of a view.
struct IZNGEGameView {
    virtual void resolveAttack(const ZNGEAttackVO& attack) = 0;
    virtual void updateTeamsEnergy(const EnergyTable& userEnergy, const EnergyTable& rivalEnergy) = 0;
    /// Empty until the view has been built.
    virtual const Ref<ZNEngine>& znEngine() const = 0;
    virtual ~IZNGEGameView() = default;
};

/// A match's board and heroes. By itself it shows the first hero of each side, one against one.
class ZNGEGameView : public ZNGEScreenView, public IZNGEGameView {
public:
    // The start delays, and the places, of the one-against-one layout.
    static constexpr double RIVAL_DELAY = 0.2;
    static constexpr double USER_HERO_DELAY = 0.3;
    static constexpr double RIVAL_HERO_DELAY = 0.5;
    static constexpr Point USER_INTERFACE_INITIAL_POS{640, 0};
    static constexpr Point USER_INTERFACE_ENDING_POS{0, 0};
    static constexpr Point RIVAL_INTERFACE_STARING_POS{-640, 90};
    static constexpr Point RIVAL_INTERFACE_ENDING_POS{0, 90};
    static constexpr Point RIVAL_DELTA{40, 0};
    static constexpr Point USER_HERO_STARTING_POS{-320, 400};
    static constexpr Point USER_HERO_ENDING_POS{0, 400};
    static constexpr Point RIVAL_HERO_STARTING_POS{640, 400};
    static constexpr Point RIVAL_HERO_ENDING_POS{320, 400};
    /// What the board loads itself from, since this view hands it no asset manager: the match's own board atlas and
    /// the burst of a destroyed gem.
    static constexpr const char* GEMS_FOLDER = "assets/game/";
    static constexpr const char* GEMS_ATLAS = "match_board";
    static constexpr const char* GEMS_PARTICLES = "gemExplosion";

    /// By hero id.
    const ByKey<Ref<ZNGEHeroView>>& heroInterfaceViews() const { return _heroInterfaceViews; }
    const ByKey<Ref<ZNGEHeroActionView>>& heroActionViews() const { return _heroActionViews; }
    const Ref<ZNEngine>& znEngine() const override { return _znEngine; }
    const Ref<ZNGEGameVO>& game() const { return _game; }
    void setGame(Ref<ZNGEGameVO> game) { _game = std::move(game); }
    const HeroList& userHeroes() const { return _game->userHeroes; }
    const HeroList& rivalHeroes() const { return _game->rivalHeroes; }
    /// 0 for the user, 1 for the rival.
    int turn() const;
    Ref<ZNGEHeroVO> heroById(std::string_view id) const { return _game->getHeroById(id); }

    void resolveAttack(const ZNGEAttackVO& attack) override;
    /// These two pass over a hero who has no view.
    virtual void showAttack(const ZNGEAttackVO& attack);
    virtual void updateHeroHPs(const std::string& heroId, int newHPs);
    void updateTeamsEnergy(const EnergyTable& /*userEnergy*/, const EnergyTable& /*rivalEnergy*/) override {}
    virtual void changeTurns(Callback<> onCompleteAnimation);
    virtual void reset(Ref<ZNGEGameVO> game) { setGame(std::move(game)); }

protected:
    static constexpr const char* APP_ASSETS_RELATIVE_PATH = "assets/";
    static constexpr const char* ASSETS_PATH = "game";

    std::string getApplicationAssetsRelativePath() const override { return APP_ASSETS_RELATIVE_PATH; }
    Paths getGeneralAssetsPaths() const override { return {ASSETS_PATH}; }
    void initializeUIComponents(Callback<> onComplete) override;
    virtual void initZNEngine();
    virtual void onZNEngineGemSelected(Event& /*event*/) {}

    Ref<ZNEngine> _znEngine;
    ByKey<Ref<ZNGEHeroView>> _heroInterfaceViews;

private:
    Ref<ZNGEGameVO> _game;
    ByKey<Ref<ZNGEHeroActionView>> _heroActionViews;
};

} // namespace velkaro
