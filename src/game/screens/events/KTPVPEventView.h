#pragma once

#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "framework/zngameengine/models/vo/ZNGERivalPVPEventVO.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class Button;
class TextField;

/// The basic coins that another rival costs; none while the event's free changes last.
std::optional<int> refreshPrice(const ZNGEEventTemplate& event);

class KTPVPEventView final : public KTScreenView {
public:
    static constexpr const char* REFRESH_EVENT = "refresh_event";
    static constexpr const char* PLAY_GAME_EVENT = "play_game_event";
    static constexpr const char* RANKING_EVENT = "ranking_event";
    static constexpr const char* REWARDS_EVENT = "ranking_rewards";

    KTPVPEventView() { showDailyRewards = true; }

    /// Shows `rival`, whose heroes follow once their faces have loaded.
    void refreshRivals();
    void refreshButton();

    Ref<ZNGEEventPVPTemplate> event;
    ZNGERivalPVPEventVO rival;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addRivalPanel();
    void addTerms();
    void addInformation();
    void addPoweredHeroes(Sprite& box);
    Ref<Sprite> makePoweredHero(const std::string& heroTemplateId);
    void showRivalHeroes();
    static double boxTop();

    Ref<Sprite> _heroRow;
    Ref<TextField> _rivalName;
    Ref<TextField> _points;
    Ref<Button> _refreshButton;
};

} // namespace velkaro
