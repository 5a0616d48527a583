#pragma once

#include "framework/zngameengine/models/templates/ZNGEChapterTemplate.h"
#include "framework/zngameengine/models/vo/ZNGEAchievement.h"
#include "framework/zngameengine/models/vo/ZNGEStartMessageInfo.h"
#include "platform/core/Value.h"

namespace velkaro {

/// What the whole game shares outside the savegame: the tuning values, what the player has selected, and the extra
/// parameters that screens leave for each other.
class ZNGEGlobalModel : public Object {
public:
    using Id = std::optional<std::string>;

    static constexpr double HP_LOW_LIMIT_DEFAULT = 100;
    static constexpr int DRINKS_MAX_NUMBER_BY_INCREASE_DEFAULT = 5;

    /// By the number of gems in a match.
    std::map<int, double> damageFactors;
    double healthIncreasePerSecond = NOT_A_NUMBER;
    /// Fielding a hero with less stamina than this asks for confirmation.
    double healthLowLimitWarning = HP_LOW_LIMIT_DEFAULT;
    std::vector<ZNGEStartMessageInfo> startMessages;
    ByKey<Ref<ZNGEAchievement>> achievements;
    JsonBox rateAppConfig;
    /// One of `ZNGEGameMode`.
    std::optional<std::string> gameMode;

    /// Unless forced, a selection of something unknown or still locked is refused and changes nothing. A campaign
    /// clears the act and the chapter, and an act clears the chapter.
    bool setSelectedCampaignID(Id id, bool forceSelection = false);
    bool setSelectedActID(Id id, bool forceSelection = false);
    bool setSelectedChapterID(Id id, bool forceSelection = false);
    bool setSelectedPVPEventId(Id id, bool forceSelection = false);
    bool setSelectedCampaignEventId(Id id, bool forceSelection = false);
    /// The name of the rival player, and the points for beating them.
    void setRivalEvent(Id id) { _rivalEvent = std::move(id); }
    void setPointsEvent(double points) { _pointsEvent = points; }
    /// Forgets the game mode, the campaign, the event and its rival.
    void clearSelection();

    const Id& selectedCampaignID() const { return _selectedCampaignID; }
    const Id& selectedActID() const { return _selectedActID; }
    const Id& selectedChapterID() const { return _selectedChapterID; }
    const Id& selectedEventID() const { return _selectedEventID; }
    const Id& rivalEvent() const { return _rivalEvent; }
    double pointsEvent() const { return _pointsEvent; }

    /// A key that holds none is still present.
    void setExtraParam(const std::string& key, Value value) { _extraParams[key] = std::move(value); }
    Value getExtraParam(std::string_view key) const { return valueAt(_extraParams, key); }
    bool hasExtraParam(std::string_view key) const { return _extraParams.contains(key); }
    /// True when there was a value to remove.
    bool removeExtraParam(const std::string& key);

    /// Start messages are remembered on the device.
    bool hasDisplayedMessage(const std::string& id) const;
    void setDisplayedMessage(const std::string& id);

    /// Those of the selected player-versus-player event, else of the selected chapter. Valid until the frame ends.
    const std::vector<ZNGEPoweredHeroTemplate>& poweredHeroes() const;
    /// 1 for a hero template that is not boosted.
    double poweredFactorByHeroKey(std::string_view heroKey) const;

    /// -1 when absent.
    int getRateAppConfigById(std::string_view key) const;
    /// English serves only for a language that has no texts at all.
    std::optional<std::string> getRateAppText(std::string_view language, std::string_view key) const;

private:
    bool isActOpen(const std::string& actId) const;
    bool isChapterOpen(const std::string& chapterId) const;

    Id _selectedCampaignID;
    Id _selectedActID;
    Id _selectedChapterID;
    Id _selectedEventID;
    Id _rivalEvent;
    double _pointsEvent = NOT_A_NUMBER;
    ValueMap _extraParams;
};

ZNGEGlobalModel& globalModel();

} // namespace velkaro
