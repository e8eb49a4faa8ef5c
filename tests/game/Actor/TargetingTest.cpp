/*
 * Places two dummies equally far from a point, with a hidden one nearer, and checks which of them
 * each search returns.
 */
#include "game/Combat/TeamConfig.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

class TargetCollectionTest : public Testing::ArenaTest {};

TEST_F(TargetCollectionTest, SearchesBreakTiesAndTreatTheirEdgeEachInTheirOwnWay) {
    auto& first = SpawnDummy({4, 0, 0});
    auto& second = SpawnDummy({-4, 0, 0});
    auto& hidden = SpawnDummy({1, 0, 0});
    hidden.SetIsInvisible(true);
    const DamageTakerCollection& team = first.AllyCollection();
    const Vec3 above{0, 50, 0};

    // Height is ignored: the point is 50 up, yet a range of 4 reaches both. GetRandom leaves out
    // that exact edge.
    EXPECT_EQ(team.GetNearest(above, 4), &first);
    EXPECT_EQ(team.GetFarthest(above, 4), &second);
    EXPECT_EQ(team.GetRandom(above, 4), nullptr);
    EXPECT_THAT(team.GetInRadius(above, 4), testing::ElementsAre(&second, &first));

    const DamageTakerSet struck{first};
    float sqrDistance = 0;
    EXPECT_EQ(team.GetNearest(above, 9, &struck, &sqrDistance), &second);
    EXPECT_EQ(sqrDistance, 16);
    // Range 0 sets no limit here.
    EXPECT_EQ(team.GetRandom(above, 0, &struck), &second);

    first.SetConfig(Get<ActorConfig>("arena/dummy_config"), *first.GetTeamConfig());
    // Configuring again must not register the dummy twice.
    EXPECT_EQ(team.Count(), 3);
}

} // namespace
} // namespace Quorvane2
