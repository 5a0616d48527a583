#pragma once

#include "game/managers/KTGameManager.h"
#include "game/models/KTSavegameModel.h"
#include "support/TestBackend.h"
#include "support/TestRuntime.h"

namespace velkaro {

class AuthFacade;

/// A guest who is logged in to the real backend, on the shipped configuration and without a screen.
///
///     TestRuntime app;
///     TestPlayer player{app};
///
/// It registers the game data, the timing service, the backend facade, the analytics hub (without handlers), the
/// notification service, the savegame model and the rules manager. The backend shares the runtime's clock. The guest
/// starts as a new player does: with the protagonist, and in tutorial mode.
class TestPlayer {
public:
    static constexpr const char* SUCCEEDED = "succeeded";
    static constexpr const char* UNANSWERED = "unanswered";
    using Operation = std::function<void(Callback<> onSuccess, ErrorCallback onError)>;

    /// The backend reads `backendTime` where one is given, and otherwise the runtime's clock.
    explicit TestPlayer(TestRuntime& app, bool logsIn = true, std::function<double()> backendTime = {});

    TestBackend& backend() { return _backend; }

    /// Resumes the stored session, or signs up a new guest.
    [[nodiscard]] bool logIn();
    void logOut();
    /// Restarts the runtime, which ends every object, then registers the models again.
    void restart(bool logsIn = true);
    /// Starts an operation and waits for its end: `SUCCEEDED`, its error code or `UNANSWERED`.
    std::string run(const Operation& operation);

    // Each of these leaves the device and the backend in step, and the backend's list of requests empty.

    /// Changes the backend's members of the document.
    void editSavegame(const std::function<void(Json&)>& edit);
    void setCoins(int basic, int premium = 0);
    void setItem(const std::string& itemId, int amount);
    /// Adds a rested hero to the squad, evolved as far as the level needs, and to the lineup while that has room. The
    /// squad gains a place if it is full. Gives the hero's id.
    std::string giveHero(std::string_view templateId, int level = 1);
    /// Gives the id of the new reserve hero, who was won `ageInDays` ago.
    std::string givePendingHero(std::string_view templateId, double ageInDays = 0);
    /// Adds that many heroes won over the last five days, each a millisecond before the next, since heroes of one
    /// template won at one moment are one, to the device's copy of the savegame alone, which is then newer than the
    /// backend's and is sent at the game's next start: the backend takes no savegame as large as a reserve of many
    /// thousand heroes, so the device keeps it. Unlike the others, it leaves the two apart.
    void fillDeviceReserve(int heroes);
    void setStamina(std::string_view heroId, int stamina);
    /// Records one win, without its reward, for each of the first chapters of the story.
    void winChapters(int count);
    /// Every tutorial, which also ends tutorial mode.
    void finishTutorials();
    /// Buys a pack with coins that are given for it.
    void givePack(std::string_view packId);
    /// Enters the running event, which assigns a rival, and selects it.
    Ref<ZNGEEventPVPTemplate> enterEvent();
    void save();

private:
    void start(bool logsIn);
    void require(const Operation& operation);

    TestRuntime& _app;
    TestBackend _backend;
    JsonBox _configuration;
    /// Kept by the runtime, so that anyone may restart that.
    Weak<AuthFacade> _auth;
    int _user = 0;
};

} // namespace velkaro
