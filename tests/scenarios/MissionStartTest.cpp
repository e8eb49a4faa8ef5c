#include <fmt/format.h>

#include <map>

#include "game/Combat/DamageEvents.h"
#include "game/CutScenes/CutScene.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Quorvane2;

// Where a mission begins, a player may read the task or the map for a while before taking a step.
class MissionStartTest : public Testing::GameTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    static constexpr double StillSeconds = 10;
    static constexpr float Reach = 3; ///< Metres: an enemy this near a hero has come for her.

    /// The first hit on the hero by each kind of enemy.
    struct HitLog : Object, IEventListener<PostApplyDamageData> {
        const Player* hero = nullptr;
        std::map<std::string, std::string> hits;

        void OnEventRaised(const PostApplyDamageData& data) override {
            if (data.finalDamageData.damageTarget.Get() != static_cast<const IDamageTaker*>(hero)) return;
            const auto* enemy = dynamic_cast<const AIEnemy*>(data.finalDamageData.damageSource.Get());
            const std::string who = enemy ? enemy->GetAIConfig()->ContentName() : "something else";
            hits.emplace(who, fmt::format("{} for {}, from {:.1f} m", who, data.finalDamageData.damage,
                                          enemy ? Distance(enemy->Position(), hero->Position()) : 0.0f));
        }
    };

    static bool AnyCutScenePlaying() {
        return std::ranges::any_of(FindObjectsOfType<CutScene>(),
                                   [](const CutScene* scene) { return scene->GetSceneObject().ActiveInHierarchy(); });
    }
};

// A threat of its own may bring zones of its own, so each mission is tried at its first two.
TEST_P(MissionStartTest, AHeroWhoStandsStillIsNeitherReachedNorStruck) {
    const auto [mission, threat] = GetParam();
    const std::string where = fmt::format("the start of {} at threat {}", mission, threat);
    BootToHome();
    StartMission(mission, threat);
    ASSERT_TRUE(StepUntil([] { return !AnyCutScenePlaying(); }, 60)) << "the entrance never ended";
    const auto log = New<HitLog>();
    log->hero = &Hero();
    Get<PostApplyDamageEvent>("actors/events/post_apply_damage").AddListener(log.Get());
    const Vec3 start = Hero().Position();
    std::map<std::string, std::string> reached; // the first of each kind to come near
    for (double waited = 0; waited < StillSeconds; waited += 0.1) {
        StepSeconds(0.1);
        for (const AIEnemy* enemy : LivingEnemies()) {
            const std::string who = enemy->GetAIConfig()->ContentName();
            if (Distance(Flat(enemy->Position()), Flat(start)) < Reach)
                reached.emplace(who, fmt::format("{} after {:.1f} s", who, waited));
        }
    }
    EXPECT_THAT(log->hits, testing::IsEmpty()) << "struck at " << where;
    EXPECT_THAT(reached, testing::IsEmpty()) << "reached at " << where;
    EXPECT_EQ(Hero().HpRatio(), 1.0f) << "hurt at " << where;
}

INSTANTIATE_TEST_SUITE_P(Campaign, MissionStartTest,
                         testing::Combine(testing::Values("missions/mission_1/config", "missions/mission_2/config",
                                                          "missions/mission_3/config", "missions/mission_4/config",
                                                          "missions/mission_5/config", "missions/mission_6/config",
                                                          "missions/mission_7/config", "missions/mission_8/config",
                                                          "missions/trials/first", "missions/trials/second"),
                                          testing::Values(0, 1)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::ranges::replace(name, '/', '_');
                             return fmt::format("{}_threat{}", name, std::get<1>(info.param));
                         });

} // namespace
