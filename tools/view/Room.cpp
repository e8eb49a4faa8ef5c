#include "tools/view/Room.h"

#include <stdexcept>

#include "engine/Content/Content.h"
#include "engine/Core/Frame.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/Ticker.h"
#include "framework/Events/BaseEvent.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/RoomLauncher.h"
#include "tests/support/Profile.h"
#include "tools/view/Stage.h"

using namespace Engine;
using namespace Quorvane2;

namespace Viewer {

namespace {

/// The player first sees a room when the curtain in front of it has lifted.
constexpr double CurtainSeconds = 0.6;
/// Loading the hero takes a few frames; more means that something went wrong.
constexpr double MostSecondsToSetUp = 10;

/// Hears the room say that it is set up, as the run loop does.
class RoomWatch : public Object, public Velmora::IEventListener<> {
public:
    void OnEventRaised(Velmora::IEvent<>& /*raised*/) override { isSetUp = true; }

    bool isSetUp = false;
};

PlayPersistentDataSO& Profile() {
    return Content::Get<PlayPersistentDataSO>("profile/player");
}

/// The config whose scene is one of `names`; null when there is none.
MissionConfigData* MissionOf(const std::vector<std::string>& names) {
    for (const Ref<MissionConfigData>& mission : Profile().GetMissionConfigManager().Missions()) {
        const SceneAsset* scene = Content::Find<SceneAsset>(mission->MissionScene().Name());
        for (const std::string& name : names) {
            if (scene && Content::Find<SceneAsset>(name) == scene) return mission.Get();
        }
    }
    return nullptr;
}

/// Runs frames until `done`. Throws, saying `what` was awaited, when that takes too long.
void RunUntil(const std::function<bool()>& done, const std::string& what) {
    for (double waited = 0; !done(); waited += FrameSeconds) {
        if (waited > MostSecondsToSetUp) throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
        Frame::Run(FrameSeconds);
    }
}

} // namespace

void PrepareGame() {
    Velmora::ServiceLocator::SetTicker(Content::Get<Velmora::Ticker>("shared/ticker"));
    Testing::LoadProfile();
}

void PlayMission(const std::vector<std::string>& names) {
    MissionConfigData* mission = MissionOf(names);
    const Ref<RoomLauncher> launcher = FindObjectOfType<RoomLauncher>();
    if (!mission || !launcher) return;
    Content::Get<RunData>("profile/run").SetupMissionConfig(mission);

    const auto watch = New<RoomWatch>();
    Content::Get<Velmora::Event>("run/events/room_spawned").AddListener(watch.Get());
    RunUntil([&] { return watch->isSetUp; }, "the room of " + mission->ContentName() + " to be set up");

    bool isPlaying = false;
    launcher->Prepare({nullptr, [&] { launcher->Play(false, {nullptr, [&] { isPlaying = true; }}); }});
    RunUntil([&] { return isPlaying; }, "the room of " + mission->ContentName() + " to be played");
    for (double waited = 0; waited < CurtainSeconds; waited += FrameSeconds) Frame::Run(FrameSeconds);
}

} // namespace Viewer
