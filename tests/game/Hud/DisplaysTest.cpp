/*
 * Plays the opening of a mission and checks what the heads-up display makes of it, from health,
 * hit flashes and enemy bars to markers and the minimap. The tests cause a change through the
 * hero, an enemy, an event or a tap, step the game by frames or seconds, and then read widgets by
 * path. Many displays react after a delay, so the lengths of the steps are part of what is tested.
 * A widget that should be gone is checked by FindWidget throwing.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Placement.h"
#include "engine/Canvas/Text/WorldText.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Canvas/WorldCanvas.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/Events/Events.h"
#include "framework/UI/Popups/BasePopupController.h"
#include "game/Actor/Enemy/AIConfig.h"
#include "game/Combat/DamageEvents.h"
#include "game/GamePlay/Missions/Tasks/EventBasedTasks.h"
#include "game/UI/Hud/EnemyBars.h"
#include "game/UI/Hud/MapIndicatorUI.h"
#include "game/UI/Hud/MinimapMarkers.h"
#include "tests/game/Hud/HudTest.h"
#include "tests/support/Arena.h"
#include "tests/support/Screenshot.h"

namespace Testing {

using namespace Quorvane2;

class DisplaysTest : public HudTest {
protected:
    // The spawn runs as a routine of the room, so the enemy need not exist when StartRoutine
    // returns and the game is stepped until one lives. The result is the first living enemy, which
    // is the spawned one as long as the room had none before.
    AIEnemy& FirstEnemy() {
        Room& room = CurrentRoom();
        room.StartRoutine(
            room.IESpawnEnemy(&Get<AIConfig>("enemies/raider/config"), Hero().Position() + Vec3(0, 0, 4), 0));
        EXPECT_TRUE(StepUntil([&] { return !LivingEnemies().empty(); }));
        Step(2);
        return *LivingEnemies().at(0);
    }

    // Raises the event directly instead of striking, so the target and damage reach the listeners
    // exactly as given, even a damage of 0.
    void ReportHit(IDamageTaker& target, int damage) {
        Get<PostApplyDamageEvent>("actors/events/post_apply_damage")
            .Raise({{.damageTarget = &target, .damage = damage}});
    }
};

TEST_F(DisplaysTest, HealthIsRoundedUpAndReddensTheScreenInSteps) {
    // 12.2 has to read as 13, where rounding to the nearest would give 12. The fill keeps the
    // exact ratio.
    Hero().ForceSetHP(12.2f);
    Step();
    EXPECT_EQ(TextOf("Health/Value"), Format("13/{0}", CeilToInt(Hero().MaxHp())));
    EXPECT_FLOAT_EQ(FillOf("Health/Fill"), Hero().HpRatio());

    // At a time scale of zero the overlay must still reach its alpha within the forty steps, so
    // its change cannot depend on scaled time.
    Time::SetScale(0);
    const CanvasGroup& overlay = *FindWidget("LowHealth").GetComponent<CanvasGroup>();
    // The last two ratios straddle the edge at which the overlay disappears: 0.39 still gives 0.3,
    // and 0.41 gives 0.
    for (const auto [ratio, alpha] : {std::pair(0.04f, 1.0f), {0.15f, 0.8f}, {0.39f, 0.3f}, {0.41f, 0.0f}}) {
        Hero().ForceSetHP(ratio * Hero().MaxHp());
        Step(40);
        EXPECT_FLOAT_EQ(overlay.Alpha(), alpha) << ratio;
    }
}

TEST_F(DisplaysTest, OnlyRealHitsOnTheHeroFlashAndThreeAtMost) {
    ReportHit(FirstEnemy(), 5);
    ReportHit(Hero(), 0);
    EXPECT_EQ(ActiveChildren("Flashes"), 0);
    // The fourth hit of a round adds no flash to the three on show. The second round must reach
    // three again, which proves that flashes that have ended free their places.
    for (int round = 0; round < 2; ++round) {
        for (int hit = 0; hit < 4; ++hit) ReportHit(Hero(), 5);
        EXPECT_EQ(ActiveChildren("Flashes"), 3);
        StepSeconds(0.3);
        EXPECT_EQ(ActiveChildren("Flashes"), 0);
    }
}

TEST_F(DisplaysTest, TheBannerShowsTheMissionsLogoForAWhileAndTheTaskStays) {
    EXPECT_EQ(FindWidget("Banner/Body/Logo").GetComponent<Image>()->ShownSprite(),
              CurrentRun().MissionConfig()->Icon().Get());
    StepSeconds(1);
    SaveScreenshot("banner");
    StepSeconds(3.1);
    EXPECT_THROW(FindWidget("Safe/Banner"), std::exception);
    EXPECT_EQ(TextOf("Safe/Task"), Localization::Translate(Mission().CurrentTask().Description()));
}

TEST_F(DisplaysTest, AnEnemysBarShowsOnceItIsHurtAndItsTrailWaitsBeforeItFalls) {
    AIEnemy& enemy = FirstEnemy();
    // Looked up afresh at each call, because the bar has no images before the first damage.
    const auto images = [&] { return enemy.GetComponentInChildren<EnemyHpBar>()->GetComponentsInChildren<Image>(); };
    EXPECT_TRUE(images().empty());

    enemy.SetHp(enemy.MaxHp() * 0.6f);
    StepSeconds(0.15);
    ASSERT_EQ(images().size(), 3u);
    // The trail is expected at index 1 and the fill at index 2, so reordering the bar's images
    // breaks this test.
    const Image &trail = *images()[1], &fill = *images()[2];
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    EXPECT_EQ(trail.FillAmount(), 1);
    // At 0.6 seconds the trail is about halfway from 1 to 0.6, hence 0.8 with a tolerance. At 1.1
    // seconds it has arrived.
    StepSeconds(0.45);
    EXPECT_NEAR(trail.FillAmount(), 0.8f, 0.02f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 0.6f);

    // Healing lifts the trail within one step, without the wait that follows a loss.
    enemy.SetHp(enemy.MaxHp() * 0.8f);
    Step();
    EXPECT_FLOAT_EQ(trail.FillAmount(), 0.8f);
}

TEST_F(DisplaysTest, ACrowdShowsEveryNumberAndItsBarsStayClearOfEachOther) {
    const Camera& camera = *Camera::Main();
    const auto overlapping = [](std::vector<Rect> areas) {
        int count = 0;
        // Trims 2 from each side, so bars that overlap by less than 4 along one axis do not count.
        // The list is a copy, and the caller's areas stay whole.
        for (Rect& area : areas) area = {area.x + 2, area.y + 2, area.width - 4, area.height - 4};
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) count += Overlap(areas[a], areas[b]);
        return count;
    };
    const auto numbers = [] {
        // Damage numbers are told from other world texts by their first character. The test for an
        // empty text comes first, so index 0 exists.
        return std::ranges::count_if(FindObjectsOfType<WorldText>(), [](const WorldText* text) {
            return !text->Text().empty() && std::isdigit(text->Text()[0]);
        });
    };
    const auto bars = [&] {
        std::vector<Rect> areas;
        for (AIEnemy* enemy : LivingEnemies()) {
            // Each living enemy must have a descendant of this name, since the result is
            // dereferenced before its activity is checked.
            const Transform& bar = *enemy->GetTransform().FindDescendant("Bar");
            const Vec2 size = bar.GetComponent<RectTransform>()->Size() * Vec2(bar.LossyScale());
            if (bar.GetSceneObject().ActiveInHierarchy())
                areas.push_back(ScreenFootprint(camera, bar.Position(), size));
        }
        return areas;
    };

    StepSeconds(4.5); // until the mission's banner has gone
    Room& room = CurrentRoom();
    const Vec3 pack = Hero().Position() + Vec3(0, 0, 3);
    for (int place = 0; place < 8; ++place) {
        // Two rows of four, centred sideways on the pack. Place 5 gives x = 1 * 0.9 - 1.35 =
        // -0.45, and the integer division 5 / 4 = 1 puts it in the second row at z = 0.9.
        const Vec3 spot = pack + Vec3(static_cast<float>(place % 4) * 0.9f - 1.35f, 0, (place / 4) * 0.9f);
        room.StartRoutine(room.IESpawnEnemy(&Get<AIConfig>("enemies/raider/config"), spot, 0));
    }
    ASSERT_TRUE(StepUntil([&] { return LivingEnemies().size() >= 8; }));
    StepSeconds(1.5);                          // until they have appeared, and can be hurt
    for (const float damage : {10.0f, 7.0f}) { // two quick sweeps
        for (AIEnemy* enemy : LivingEnemies()) Arena::Strike(Hero(), *enemy, Arena::RawDamage(damage));
        StepSeconds(0.1);
    }
    // Eight enemies struck twice make sixteen numbers, so those of the first sweep must still be
    // showing beside those of the second.
    EXPECT_GE(numbers(), 16);
    SaveScreenshot("crowd_numbers");
    StepSeconds(0.5);
    // Without this count, an empty list of bars would pass the overlap check below.
    EXPECT_EQ(bars().size(), LivingEnemies().size());
    EXPECT_EQ(overlapping(bars()), 0);
    SaveScreenshot("crowd");
}

TEST_F(DisplaysTest, StatusIconsShowWhileTheirEffectLasts) {
    AIEnemy& enemy = FirstEnemy();
    const auto afflict = [](IDamageSource& source, IDamageTaker& target, StatusEffectType type) {
        DamageConfig hit;
        // A chance of 1 makes the effect certain, and a duration of 1 second lets the test look
        // once while it lasts, at 0.6 seconds, and once well after it.
        hit.statusDamageEffectDatas = {
            {.type = type, .chance = 1, .duration = 1, .tickInterval = 0.25f, .damageValue = 1}};
        Arena::Strike(source, target, hit);
    };
    StepSeconds(1.5); // until it has appeared, and can be hurt
    afflict(enemy, Hero(), StatusEffectType::Poison);
    afflict(Hero(), enemy, StatusEffectType::Burn);
    StepSeconds(0.6);
    EXPECT_NO_THROW(FindWidget("Status/Poison"));
    EXPECT_TRUE(enemy.GetTransform().FindDescendant("Burn")->GetSceneObject().ActiveInHierarchy());
    EXPECT_THROW(FindWidget("Status/Bleed"), std::exception);
    SaveScreenshot("status");
    StepSeconds(3);
    EXPECT_THROW(FindWidget("Status/Poison"), std::exception);
}

TEST_F(DisplaysTest, TheBossBarFollowsItsBossFromTheAnnouncementUntilItIsGone) {
    AIEnemy& enemy = FirstEnemy();
    auto& boss = Get<BossVariable>("enemies/kit/boss");
    boss.SetValue(&enemy);
    Get<StringEvent>("enemies/kit/show_boss_hp").Raise("Grulk");
    EXPECT_EQ(TextOf("Boss/Container/Name"), "Grulk");

    StepSeconds(1);
    // Two seconds after the first name but one after the second, the loss of health is not shown
    // yet, and 0.7 seconds later it is. Had the first wait simply run on, the fill would have
    // moved already.
    Get<StringEvent>("enemies/kit/show_boss_hp").Raise("Grulk's Guard");
    enemy.SetHp(enemy.MaxHp() / 2);
    StepSeconds(1);
    EXPECT_EQ(FillOf("Boss/Container/Bar/Fill"), 1) << "another name waits afresh";
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(FillOf("Boss/Container/Bar/Fill"), 0.5f);

    boss.SetValue(nullptr);
    Step();
    EXPECT_EQ(ActiveChildren("Safe/Boss"), 0);
}

TEST_F(DisplaysTest, MarkersSitOnNearPlacesAndOnTheRimForFarOnesAndNeverOutnumberTheirSupply) {
    auto& indicator = Only<MapIndicatorUI>();
    StepSeconds(1);
    const Vec3 hero = Hero().Position();
    // The point 6 away gets a plain marker. The one 60 away is held at the rim with an arrow, but
    // its text still tells the true distance.
    indicator.OnFocusPointsChange({hero + Vec3(6, 0, 0), hero + Vec3(60, 0, 0)});
    EXPECT_EQ(ActiveChildren("Markers"), 2);
    EXPECT_THROW(FindWidget("Marker1/Arrow"), std::exception);
    EXPECT_NO_THROW(FindWidget("Marker2/Arrow"));
    EXPECT_NEAR(FindWidget("Marker2").AnchoredPosition().x, 370, 1);
    EXPECT_EQ(TextOf("Marker2"), "60m");

    std::vector<Vec3> ring;
    ring.reserve(20);
    // Twenty points 0.3 radians apart end at 5.7, short of a full turn, so no two coincide and it
    // is the supply that limits the markers to three.
    for (int step = 0; step < 20; ++step)
        ring.push_back(hero + Vec3(std::sin(step * 0.3f), 0, std::cos(step * 0.3f)) * 7.0f);
    indicator.OnFocusPointsChange(ring);
    Step();
    EXPECT_EQ(ActiveChildren("Markers"), 3);

    // Each marker keeps to its own place, in the task's order, even one that covers another or the hero.
    indicator.OnFocusPointsChange({hero + Vec3(8.3f, 0, 0), hero + Vec3(8, 0, 0.3f), hero + Vec3(1, 0, 1)});
    Step();
    EXPECT_EQ(ActiveChildren("Markers"), 3);
    // The distances are 8.3, about 8.006 and about 1.41, which round to 8, 8 and 1.
    for (const auto& [marker, shown] :
         {std::pair{"Marker1", "8m"}, std::pair{"Marker2", "8m"}, std::pair{"Marker3", "1m"}}) {
        EXPECT_EQ(TextOf(marker), shown) << marker;
    }
    indicator.OnFocusPointsChange({});
    EXPECT_EQ(ActiveChildren("Markers"), 0);

    indicator.Controller().Dismiss(indicator, false);
    SceneObject& place = Mission().GetSceneObject();
    // Shown with a scene object, the indicator marks that object's position without being given a
    // list of points.
    indicator.Controller().Show(indicator, false, ShowAction::DoNothing, &place);
    Step();
    EXPECT_EQ(TextOf("Marker1"),
              fmt::format("{}m", RoundToInt(Distance(Hero().Position(), place.GetTransform().Position()))));
}

TEST_F(DisplaysTest, AKillTaskMarksItsTargetsAsTheyComeAndGo) {
    // Completes one task after another until a killing task is current. The limit of 20 turns a
    // mission without one into a failure instead of an endless loop.
    for (int done = 0; !dynamic_cast<KillEnemiesMissionTask*>(&Mission().CurrentTask()); ++done) {
        ASSERT_LT(done, 20) << "the mission never came to a task of killing";
        Mission().CurrentTask().Complete();
        Step();
    }
    StepSeconds(3);
    // With three targets or fewer, the count of markers below would say nothing about their limit.
    ASSERT_GT(Mission().CurrentTask().GetFocusPoints().size(), 3);
    EXPECT_EQ(ActiveChildren("Markers"), 3);
    SaveScreenshot("markers_pack");

    while (Mission().CurrentTask().GetFocusPoints().size() > 1) Slay(*LivingEnemies().at(0));
    Step(2);
    // Read after the steps, so that the expected distance and the marker's text speak of the same
    // moment.
    const Vec3 last = Mission().CurrentTask().GetFocusPoints().at(0);
    EXPECT_EQ(ActiveChildren("Markers"), 1);
    EXPECT_EQ(TextOf("Marker1"), fmt::format("{}m", RoundToInt(Distance(Hero().Position(), last))));
}

TEST_F(DisplaysTest, TheMinimapPlacesItsMarkersAndReusesThemWhenReopened) {
    const MapBound& map = CurrentRoom().GetMapBound();
    // The pivot plus the whole bound must land on the full size of the map widget, and the height
    // of 7 must make no difference.
    const Vec3 farCorner = map.mapPivotPoint->Position() + Vec3(map.bound.x, 7, map.bound.y);
    Vec2 normalized;
    const Vec2 onMap = Only<PlayerMarkerGroup>().ConvertWorldToCanvasPos(farCorner, normalized);
    EXPECT_LT(Length(onMap - FindWidget("Minimap/Map").Size()), 0.01f);

    FirstEnemy();
    StepSeconds(3);
    EXPECT_EQ(ActiveChildren("Map/Enemies"), std::ssize(LivingEnemies()));

    right.Tap("Safe/ShowMap");
    EXPECT_THROW(FindWidget("Safe/Minimap"), std::exception);
    // The hero turns while the map is closed, so the reopened map has to take up the new angle,
    // and without adding a second hero marker.
    Hero().GetTransform().SetEulerAngles({0, 90, 0});
    StepSeconds(0.5);
    right.Tap("Safe/ShowMap");
    ASSERT_EQ(ActiveChildren("Map/Hero"), 1);
    // The marker turns about z in the opposite sense to the hero about y: 90 degrees becomes 360 -
    // 90 = 270.
    EXPECT_NEAR(FindWidget("Map/Hero").GetChild(0).LocalEulerAngles().z, 360 - Hero().GetTransform().EulerAngles().y,
                0.5f);
}

TEST_F(DisplaysTest, TheMapKeepsAMaskOfWhereTheHeroHasBeenOnlyWhereTheDeviceCanWriteIt) {
    const auto mask = [] {
        const Material& map = *FindWidget("Minimap/Map").GetComponent<RawImage>()->GetMaterial();
        // The cast gives null both when no texture is set and when it is not a render texture, so
        // null stands for having no mask.
        return dynamic_cast<const RenderTexture*>(map.values.GetTexture("_MaskTex"));
    };
    EXPECT_FALSE(mask()) << "with no device to run the kernel";

    AttachDevice();
    EXPECT_TRUE(Graphics::SupportsRandomWrite(ColorFormat::Rgba8));
    EXPECT_FALSE(Graphics::SupportsRandomWrite(ColorFormat::Rgb565));
    // Closes the map and opens it again, after which the mask is expected, as the map was first
    // shown without a device.
    right.Tap("Safe/ShowMap");
    right.Tap("Safe/ShowMap");
    ASSERT_TRUE(mask());
    const Vec2 mapSize = FindWidget("Minimap/Map").Size();
    EXPECT_EQ(mask()->Size(), Vec2Int(ToInt(mapSize.x * 0.5f), ToInt(mapSize.y * 0.5f)));
    EXPECT_EQ(mask()->GetDepthFormat(), DepthFormat::Depth16);
}

} // namespace Testing
