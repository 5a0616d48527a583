#pragma once

#include "framework/zngameengine/managers/ZNGEGameManager.h"

namespace velkaro {

/// Adds the tutorial's exemptions, the protection of the story's heroes, and the reminders.
class KTGameManager : public ZNGEGameManager {
public:
    /// In seconds: the shortest delay worth a notification, and how long before a hero expires the player is warned.
    static constexpr double MIN_TIME_LAUNCH_NOTIFICATIONS = 5;
    static constexpr double HERO_ALMOST_EXPIRED_TIME = 86400;

    void initializeLocalNotifications() override;
    void setLocalNotifications() override;
    void unsetLoadNotifications() override;
    /// `data` is the tag of the screen to open.
    void onSelectApplicationFromNotification(const std::string& data) override;

    bool isPlayingAGame() const override;
    bool isRequiredHeroForSelectedChapter(std::string_view heroTemplateID) const override;

    // The player always keeps one copy of a story hero.
    bool isSoldHeroAllowed(std::string_view heroTemplateID) const override;
    bool isSoldPendingHeroAllowed(std::string_view pendingHeroID, std::string_view heroTemplateID) const override;
    PendingHeroList getAllSoldPendingHeroesAllowed() const override;
    bool hasPendingHeroExpired(const ZNGEPendingHeroVO& pendingHero) const override;

    /// While it holds, a match left unfinished is only forgotten.
    bool isTutorialMode() const;
    bool recoverMatch() override;
    void resolveMatchNotEnded(Callback<> successHandler, Callback<> errorHandler) override;

protected:
    Ref<ZNGECurrentMatch> createMatch() const override;
    /// Charges the lineup the stamina of a whole match.
    void setHealthOfHeroesWhenMatchNotEnded(const ZNGECurrentMatch& currentMatch) override;

private:
    static bool canExpire(const ZNGEPendingHeroVO& hero);

    void scheduleFullStamina();
    void scheduleReserveExpiry();
    void enqueScreenNotification(int id, double delay, const char* titleKey, const char* bodyKey,
                                 const char* screenTag);
};

KTGameManager& ktGameManager();

} // namespace velkaro
