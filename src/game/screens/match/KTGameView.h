#pragma once

#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/screens/game/ZNGEGameView.h"
#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/match/MatchLayout.h"

#include <set>

namespace velkaro {

class BoardSplashes;
class Button;
class CardStrip;
class Gesture;
class IAnimation;
class KTAttackView;
class KTEngine;
class KTFieldComponent;
class KTGameVO;
class KTGem;
class KTGemsInfoPanel;
class KTMove;
class KTPlayerInterfaceView;
class KTPopupCharacter;
class KTPopupConcede;
class KTPopupGem;
class KTPopupLoading;
class KTPopupPause;
class KTPopupRetry;
class KTPosessionIndicator;
class KTPowersView;
class KTScoreBoard;
class MoveClips;
class Quad;
class ZNGEPopupBase;
struct ZNEGHeroEffectApplied;

/// The match screen: from the top, the pitch, the gem bar, the heroes' cards and the board. The controller decides when
/// each step is shown. Each group of operations below has a source file of its own.
class KTGameView final : public ZNGEGameView, public IMatchTutorials {
public:
    using HeroEffects = std::vector<ZNEGHeroEffectApplied>;

    /// A card of the user's has been tapped. Its data is the hero.
    static constexpr const char* SHOW_POWERS_FOR_HERO = "SHOW_POWER_FOR_HERO";
    /// The duel waits for the first-move tutorial. Its data is the `Callback<>` that resolves it.
    static constexpr const char* WAITING_RESOLUTION = "WAITING_RESOLUTION";

    // The screen.
    int verticalMargin() const { return stageHeight() - MatchLayout::DESIGN_HEIGHT; }
    /// The pause button and the cards take touches exactly while the board does.
    void enableTopView(bool value);

    /// The open picker of a hero's powers, if any.
    const Ref<KTPowersView>& powersView() const { return _powersContainer; }

    // Turns and moves.
    void updateTeamsEnergy(const EnergyTable& userEnergy, const EnergyTable& rivalEnergy) override;
    /// The user's attack opens a duel, and the rival's completes it.
    void showAttack(const ZNGEAttackVO& attack) override;
    void resolveAttack(const ZNGEAttackVO& attack) override { showAttack(attack); }
    /// Shows the other side's cards. It leaves switching the engine's turn to the continuation.
    void changeTurns(Callback<> onCompleteAnimation) override;
    void updateFieldState(const Ref<KTMove>& move);
    void updatePossession(bool userHasBall);
    /// Puts the ball back at midfield after the goal of this move.
    void resetField(const Ref<KTMove>& move);
    void updateTimer(int turn, bool randomizeSeconds = true);
    void updateScore(const KTGameVO& game);
    /// These four end with `KTGameEvent::VIEW_ANIM_FINISHED`, which may come before they return.
    void showSaveAnimation();
    void showGreatMoveAnimation();
    void showPossessionAnimation(bool userHasBall = true);
    void onGoalScored(const Ref<KTGameVO>& game, bool userScored = true);
    /// Ends with `KTGameEvent::END_GAME_ANIM_FINISHED`.
    void onGameFinished();

    // Powers.
    void showPowersForHero(const Ref<ZNGEHeroVO>& hero);
    void showPowerAnimation(const ZNGEPowerVO& power, Callback<> onComplete);
    void updateHeroesByEffects(const HeroEffects& effects, Callback<> onComplete);
    /// A choice that the player cancels never calls back.
    void selectHeroes(const JsonBox& params, int count, int side, Callback<HeroList> onChosen);
    void selectGems(const JsonBox& params, int count, const std::optional<std::string>& gemTypes,
                    Callback<GemList> onChosen);
    void heroTired(const Ref<ZNGEHeroVO>& hero, bool value = true);
    void paralyzeHero(const Ref<ZNGEHeroVO>& hero);
    void unparalyzeHero(const Ref<ZNGEHeroVO>& hero);

    // Popups.
    void showHeroInfo(const Ref<ZNGEHeroVO>& hero);
    void showHeroForGemTypePopup(const Ref<KTGem>& gem, const Ref<ZNGEHeroVO>& hero, double factor);
    void showPausePopup();
    /// Once in a match, the rival offers to concede a lead that cannot be made up.
    bool canConcede() const;
    void showConcedePopup();
    void showLoadingPopup();
    void showRetryPopup(Callback<> onRetry);

    // Tutorials.
    void showTutorialFirstMove() override;
    void showTutorialGems() override;
    void showTutorialShot(Callback<> callBack) override;
    void showTutorialPowerCharged() override;

private:
    static constexpr const char* SELECT_HERO_SOUND = "sound_select_hero";

    Paths getGeneralAssetsPaths() const override;
    std::string getLocalizedPath() const override { return "assets/localized/game"; }
    std::vector<GAFDao> getGafsAssetsKey() const override;
    void construct() override;
    void initializeUIComponents(Callback<> onComplete) override;
    void onDispose() override;
    std::vector<std::string> powerIds() const;
    KTGameVO& soccerGame() const;
    KTEngine& engine() const;
    void drawBG();
    void drawField();
    void drawGrid();
    void drawScoreBoard();
    void drawPossession();
    void drawAllPlayers();
    void initGemsInfo();
    void drawExtras();
    void drawEffectLayers();
    void initZNEngine() override;
    void onZNEngineStateChanged(Event& event);

    void onGemsMatched(Event& event);
    std::string moveTextFor(const std::string& gemType) const;
    void openDuel(const std::string& templateId, int damage);
    void completeDuel(const std::string& templateId, int damage);
    void performTurnChange(Callback<> onComplete);
    void showGridDisabler();
    void hideGridDisabler();
    void playMoveClip(const char* sequence, bool mirrored = false);

    void heroSelectionHandler(const Ref<ZNGEHeroVO>& hero);
    void closePowers();
    void releasePower(const Ref<ZNGEHeroVO>& hero, const Ref<ZNGEPowerVO>& power);
    void showDisabler();
    void hideDisabler();
    void disposeDisablerAnim();
    void showEffectsOfSide(int side, const HeroEffects& effects, bool mayStay, Callback<> onComplete);
    void playPowerClip(const std::string& powerId, Callback<> onComplete);
    /// The powers whose clips should be at hand, by template id, in the order in which they may be needed: the one
    /// chosen until it has been shown, those that the user can release from the open picker, in its order, and those
    /// that the rival can use now.
    std::vector<std::string> powersAtHand() const;
    /// Converts the clips of the powers at hand, off the frame thread, and gives back the others.
    void holdPowerClips();
    /// The chosen power has been shown, or its choice of targets cancelled.
    void endPowerUse();

    /// The player has ended the match in `popup`.
    void leaveMatch(const Ref<ZNGEPopupBase>& popup, const char* eventType);
    void closeOffers();
    void disposePopups();

    MatchLayout _layout;
    std::string _field_bg_texture_name;
    std::string _selectedMusic;

    Ref<KTFieldComponent> _field;
    Ref<Sprite> _attackContainer;
    Ref<Sprite> _gemsInfoContainer;
    Ref<KTGemsInfoPanel> _gemsInfoPanel;
    Ref<KTScoreBoard> _scoreBoard;
    Ref<KTPosessionIndicator> _possessionIndicator;
    Ref<CardStrip> _playersInterfaces;
    Ref<Button> _pauseBtn;
    Ref<BoardSplashes> _splashes;
    Ref<MoveClips> _moveClips;
    Ref<Quad> _gridDisabler;
    Ref<KTAttackView> _attackView;

    Ref<Quad> _disabler;
    Ref<IAnimation> _disablerAnim;
    Ref<KTPowersView> _powersContainer;
    Ref<Gesture> _powersGesture;
    /// Takes the taps on cards while a power asks for heroes.
    Callback<Ref<ZNGEHeroVO>> _heroChoice;
    /// Whose picker is open.
    Ref<ZNGEHeroVO> _pickedHero;
    std::optional<std::string> _powerInUse;
    /// The powers whose clips have been asked for.
    std::set<std::string> _powerClips;

    Ref<KTPopupGem> _heroForGemTypePopup;
    Ref<KTPopupCharacter> _heroInfoPopup;
    Ref<KTPopupPause> _pausePopup;
    Ref<KTPopupConcede> _concedePopup;
    Ref<KTPopupLoading> _loadingPopup;
    Ref<KTPopupRetry> _retryPopup;

    /// Empty before the first update.
    EnergyTable _userEnergy;
    int _numSound = 0;
    /// These two choose the texts of the moves.
    int _currentArea = 2;
    bool _playerAttacking = true;
    bool _concedeShown = false;
};

} // namespace velkaro
