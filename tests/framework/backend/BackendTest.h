#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/LocalBackend.h"
#include "framework/backend/PlayFabPlayerData.h"
#include "tests/support/EngineTest.h"

namespace Velmora {

/// Notes the dialogs that the online services raise, and whether the screen blocker is up.
class ServiceWatcher : public Object, public IEventListener<Ref<ConfirmationData>>, public IEventListener<bool> {
public:
    void OnEventRaised(const Ref<ConfirmationData>& data) override {
        dialogs.push_back(data);
        last = data;
    }
    void OnEventRaised(const bool& shown) override { blockers += shown ? 1 : -1; }

    std::vector<Ref<ConfirmationData>> dialogs;
    Ref<ConfirmationData> last;
    int blockers = 0; ///< Shown minus hidden.
};

/// The shipped online services in an engine that has a network, with their dialogs and blocker watched.
class BackendTest : public Testing::EngineTest {
protected:
    BackendTest() {
        settings.offline = false;
        Start();
    }

    /// As the player would start the game again, on the same data.
    void Start() {
        watcher = nullptr;
        Restart();
        watcher = New<ServiceWatcher>();
        Get<ConfirmationEvent>("ui/events/confirmation")
            .AddListener(Weak<IEventListener<Ref<ConfirmationData>>>(watcher.Get()));
        Get<BooleanEvent>("ui/events/block_screen").AddListener(Weak<IEventListener<bool>>(watcher.Get()));
    }

    Authentication& Auth() { return Get<Authentication>("services/backend/authentication"); }
    PlayFabPlayerData& Player() { return Get<PlayFabPlayerData>("services/backend/player_data"); }
    LocalBackend& Backend() { return Get<LocalBackend>("services/backend/client"); }
    LocalGamesService& Games() { return Get<LocalGamesService>("services/backend/games_service"); }

    /// The message terms of the dialogs raised since the last look.
    std::vector<std::string> TakeDialogs() {
        std::vector<std::string> messages;
        for (const auto& dialog : watcher->dialogs) messages.push_back(dialog->message);
        watcher->dialogs.clear();
        return messages;
    }
    ConfirmationData& LastDialog() { return *watcher->last; }

    /// Waits until every answer has come, and no routine waits for more.
    void Settle(int frames = 12) { Step(frames); }

    /// Logs in with the games service as that local account, and waits for the answer.
    bool LogInAs(const std::string& account, const std::string& shownName = {}) {
        Games().SetAccount(account, shownName);
        auto done = std::make_shared<bool>(false);
        const Delegate<> answered(nullptr, [done] { *done = true; });
        Auth().Login(LoginProvider::GamesService, answered, answered, false);
        StepUntil([done] { return *done; }, 2);
        return Auth().IsLoggedIn();
    }

    Ref<ServiceWatcher> watcher;
};

} // namespace Velmora
