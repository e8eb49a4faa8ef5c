/*
 * Checks what a pooled actor does with its model's parts: an ally hit box that must stay off, and
 * an animation whose travel must move the actor and not the model. The fixture loads a dummy with
 * both and enters the arena, and SpawnLunger brings it to life through the pool.
 */
#include "engine/Physics/Collider.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/BodyPart.h"
#include "game/Combat/TeamConfig.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using Testing::IsNear;
using Testing::TrainingDummy;

class ActorModelTest : public Testing::ArenaTest {
protected:
    ActorModelTest() {
        Load(R"(
lunger:
  base: arena/dummy
  children:
    Friendly: {SphereCollider: {}, AllyHitBox: {}}
    Body:
      Animator:
        controller:
          base: clips/controllers/enemy
          states: {lunge: {clip: lunge, next: locomotion}}
lunge: {base: clips/humanoid, frames: 10, keys: [{frame: 10, travel: [0, 0, 2]}]}
)");
        EnterArena();
    }

    TrainingDummy& SpawnLunger() {
        Pools& pools = Get<Pools>("shared/pools");
        // Spawning with false leaves initialisation to the call below, so that the config and the
        // team are already in place when it runs.
        TrainingDummy& actor = pools.Spawn(Get<TrainingDummy>("lunger"), nullptr, false);
        actor.SetConfig(Get<ActorConfig>("arena/dummy_config"), Get<TeamConfig>("actors/teams/enemies"));
        pools.Initialize(actor.GetSceneObject());
        return actor;
    }
};

TEST_F(ActorModelTest, AnAllyHitBoxStaysOffOnTheOtherTeamsLayerInEveryLife) {
    // The second round spawns after a despawn, so it covers an actor that has been through the
    // pool.
    for (int life = 0; life < 2; ++life) {
        TrainingDummy& actor = SpawnLunger();
        actor.TurnOnHitBox();
        ASSERT_EQ(actor.BodyParts().size(), 1);
        EXPECT_EQ(actor.BodyParts()[0]->GetSceneObject().Layer(), LayerByName("Hitbox_2"));
        EXPECT_EQ(actor.AllyHitBoxes().at(0)->GetSceneObject().Layer(), LayerByName("Hitbox_1"));
        EXPECT_FALSE(actor.AllyHitBoxes().at(0)->GetCollider().Enabled());
        actor.Despawn({});
    }
}

TEST_F(ActorModelTest, RootMotionMovesTheActorOnceAndNotItsModel) {
    SpawnLunger().Despawn({});
    TrainingDummy& actor = SpawnLunger();
    actor.SetupModel();
    // The clip travels 2 along z, and half of that is the 1 expected below. Had the model moved as
    // well, Body would have left its local origin.
    actor.SetRootMotionMult(0.5f);
    actor.PlayAnimation("lunge");
    ASSERT_TRUE(StepUntil([&] { return !actor.IsPlayingAnim(); }, 1));
    EXPECT_THAT(actor.Position(), IsNear(Vec3(0, 0, 1), 0.05f));
    EXPECT_EQ(actor.GetTransform().Find("Body")->LocalPosition(), Vec3());
}

} // namespace
} // namespace Quorvane2
