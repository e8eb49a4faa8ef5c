// The picture tool plays a mission as the game does, so that it shows the hero and the barriers that stand at the
// start, and logs no error on the way.

#include "engine/Render/Renderer.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "tests/support/EngineTest.h"
#include "tools/view/Room.h"
#include "tools/view/Stage.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewerTest : public Testing::EngineTest {
protected:
    static void Stage(const std::string& scene) {
        Viewer::PrepareGame();
        Viewer::SetStage({scene});
        Viewer::PlayMission({scene});
    }

    /// The barriers that are up and have finished burning in.
    static std::vector<std::string> RaisedBarriers() {
        static const ShaderProperty fadeId{"_SourceGlowDissolveFade"};
        std::vector<std::string> raised;
        for (const ZoneBlockerVisual* barrier : FindObjectsOfType<ZoneBlockerVisual>(Inactive::Include)) {
            const Renderer* glow = barrier->GetComponentInChildren<Renderer>();
            if (barrier->GetSceneObject().ActiveInHierarchy() && glow && glow->Values().GetFloat(fadeId) > 0.9f)
                raised.push_back(barrier->GetSceneObject().Name());
        }
        return raised;
    }
};

TEST_F(ViewerTest, AMissionStandsItsHeroAtTheStartBehindTheBarrierThatItRaises) {
    Stage("missions/mission_7");
    const Player* hero = FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->Alive());
    EXPECT_THAT(RaisedBarriers(), ElementsAre("HallBarrier")); // the mission's; the fights' wait for their fights
}

TEST_F(ViewerTest, WhatIsNoMissionIsLeftAsItIs) {
    for (const std::string scene : {"levels/sunny_glade", "missions/home"}) {
        Stage(scene);
        EXPECT_EQ(FindObjectOfType<Player>(), nullptr) << scene;
        EXPECT_THAT(RaisedBarriers(), IsEmpty()) << scene;
    }
}

} // namespace
} // namespace Quorvane2
