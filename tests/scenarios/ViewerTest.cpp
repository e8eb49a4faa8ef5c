// The picture tool plays a mission as the game does, so that it shows the hero and the barriers that stand at the
// start, and logs no error on the way.

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/Terrain.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Weapons/Weapon.h"
#include "tests/support/EngineTest.h"
#include "tools/view/Item.h"
#include "tools/view/Room.h"
#include "tools/view/Stage.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The mission tests go through all the steps of the tool by way of `Stage`, while the item and
// level tests call only `SetStage` and so see what is laid out before any play.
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
            // The search includes inactive barriers, so those are dropped here, as are barriers
            // without a renderer and those still fading in: a glow of 0.5 does not count yet.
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
    // The second name lies among the missions and yet is none, so the folder alone must not
    // decide. Both are staged in the same engine, one after the other.
    for (const std::string scene : {"levels/sunny_glade", "missions/home"}) {
        Stage(scene);
        EXPECT_EQ(FindObjectOfType<Player>(), nullptr) << scene;
        EXPECT_THAT(RaisedBarriers(), IsEmpty()) << scene;
    }
}

TEST_F(ViewerTest, AnItemShowsItsIconAndTheWeaponThatItPutsInTheHand) {
    Load(Viewer::OwnContent().at("viewer.yaml"), "viewer.yaml");
    Viewer::SetStage({"items/weapons/duelist_sabre"});
    const auto& item = Content::Get<WeaponData>("items/weapons/duelist_sabre");
    std::vector<const Sprite*> shown;
    for (const Image* image : FindObjectsOfType<Image>()) shown.push_back(image->GetSprite());
    // Exactly one image may be on the stage, so a second picture of any kind fails the test as
    // well.
    EXPECT_THAT(shown, ElementsAre(item.Icon().Get()));
    // One weapon is expected for each attach config, so an item with two of them must show two.
    EXPECT_EQ(FindObjectsOfType<Weapon>().size(), item.AttachConfigs().size());
}

TEST_F(ViewerTest, SeveralItemsShowTheirIconsOneBelowTheOtherInTheOrderNamed) {
    Load(Viewer::OwnContent().at("viewer.yaml"), "viewer.yaml");
    const std::vector<std::string> names = {"items/weapons/twin_moons", "items/weapons/wayfarer_sword",
                                            "items/weapons/red_harvest", "items/weapons/dawnbreaker"};
    Viewer::SetStage(names);
    // Keyed by sprite, since the search promises no order that matches the names. Two items with
    // the same icon, or an image that belongs to none of them, would upset the count or the
    // lookups below.
    std::map<const Sprite*, const RectTransform*> iconOf;
    for (const Image* image : FindObjectsOfType<Image>())
        iconOf[image->GetSprite()] = &dynamic_cast<const RectTransform&>(image->GetTransform());
    ASSERT_EQ(iconOf.size(), names.size());
    for (std::size_t index = 1; index < names.size(); ++index) {
        const RectTransform* above = iconOf.at(Content::Get<WeaponData>(names[index - 1]).Icon().Get());
        const RectTransform* below = iconOf.at(Content::Get<WeaponData>(names[index]).Icon().Get());
        // Here y grows upwards, so the top edge of the lower icon may at most touch the bottom
        // edge of the upper one. If the upper icon spans -200 to -100, the next must start at -200
        // or below.
        EXPECT_LE(below->OffsetMax().y, above->OffsetMin().y) << names[index] << " overlaps the icon above it";
        // Offsets are in canvas units, so the height in pixels is divided by the scale: 1080
        // pixels at a scale of 2 put the lower limit at -540.
        EXPECT_GE(below->OffsetMin().y, -Screen::Height() / FindObjectOfType<Canvas>()->ScaleFactor())
            << names[index] << " leaves the screen";
    }
}

TEST_F(ViewerTest, ALevelIsLaidOutWithNothingOfItsMission) {
    Viewer::SetStage({"missions/mission_1/level"});
    const Terrain* ground = FindObjectOfType<Terrain>();
    ASSERT_NE(ground, nullptr);
    // Compares addresses: the ground must refer to the loaded level asset itself.
    EXPECT_EQ(ground->GetLevel(), &Content::Get<LevelAsset>("missions/mission_1/level"));
    EXPECT_EQ(FindObjectOfType<Room>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Canvas>(), nullptr);
}

} // namespace
} // namespace Quorvane2
