/*
 * Plays out hits, pushes, heals and deaths between two dummies and compares the outcome with
 * numbers worked out by hand. Most tests send an attack through LossFrom or Push, which strike
 * from the attacker at the target, while others call the target directly to leave the attacker's
 * part out. Hit points and forces carry over from one strike to the next within a test, so the
 * order of the steps matters. Time passes only where a test steps it.
 */
#include "engine/Effects/ParticleSystem.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/BodyPart.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Combat/DamageEvents.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/ExplodeHelper.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Testing::IsNear;
using Testing::TrainingDummy;

/// The attacker stands in front of the target, two metres towards -z.
class DuelTest : public Testing::ArenaTest {
protected:
    TrainingDummy& attacker = SpawnDummy({0, 0, -2});
    TrainingDummy& target = SpawnDummy({0, 0, 0});

    // Measures the change in hit points and not the damage asked for, so it includes rounding,
    // bonuses and whatever else the strike sets off at once. The target isn't healed afterwards.
    float LossFrom(const DamageConfig& attack) {
        const float before = target.Hp();
        Strike(attacker, target, attack);
        return before - target.Hp();
    }

    void Push(DamageForceData force) { Strike(attacker, target, {.damageForceData = force}); }
};

TEST_F(DuelTest, DamageIsReducedAndRoundedHalfToEvenButNeverToNothing) {
    struct Case {
        float damage, reduction, takenBonus, expected;
    };
    // Rounding half to even turns 2.5 into 2, and 3 with a bonus of 0.5 makes 4.5 and so 4. A
    // result of 0 is raised to 1, as for 0.3 and 0.5. A reduction of 5 still lets 20 of 100
    // through, and a negative one adds damage.
    for (const Case& each :
         {Case{0.3f, 0, 0, 1}, Case{0.5f, 0, 0, 1}, Case{1.5f, 0, 0, 2}, Case{2.5f, 0, 0, 2}, Case{3, 0, 0.5f, 4},
          Case{100, 0.25f, 0, 75}, Case{100, 5, 0, 20}, Case{100, -1, 0, 200}}) {
        target.stats.damageReduction = each.reduction;
        target.stats.finalDamageTakenBonus = each.takenBonus;
        EXPECT_EQ(LossFrom(RawDamage(each.damage)), each.expected) << each.damage;
    }
}

TEST_F(DuelTest, DamageScalesByHitPointsAndFromBehind) {
    // Half of the 1000 maximum, so the two scales give different results: a tenth of the current
    // 500 is 50, and a tenth of the maximum is 100.
    target.SetHp(500);
    EXPECT_EQ(LossFrom({.damageScaleType = DamageScaleType::ScaleByEnemyHp, .damage = 0.1f}), 50);
    EXPECT_EQ(LossFrom({.damageScaleType = DamageScaleType::ScaleByEnemyMaxHp, .damage = 0.1f}), 100);

    const DamageConfig backstab{.damage = 1, .backDamageBonus = 0.5f};
    // At yaw 180 the target faces the attacker, and at 0 it has its back to it. The bonus starts
    // somewhere between 65 and 55 degrees and turns 10 into 15.
    for (const auto& [yaw, expected] : {std::pair(180.0f, 10), {65.0f, 10}, {55.0f, 15}, {0.0f, 15}}) {
        target.GetTransform().SetEulerAngles({0, yaw, 0});
        EXPECT_EQ(LossFrom(backstab), expected) << yaw;
    }

    // The bonus grows with the share of hit points that is missing. At 250 of 1000 that is 0.75,
    // so the hit does 100 * (1 + 0.4 * 0.75) = 130.
    target.SetHp(250);
    target.TakeDamage({.damage = 100, .damageCommitedBonus = 0.4f});
    EXPECT_EQ(target.Hp(), 250 - 130);
}

TEST_F(DuelTest, RollsComeInOrderAndEachEndsOrShapesTheHit) {
    target.stats.evade = 0.5f;
    CombinedDamageData hit{.damageSource = attacker,
                           .damageType = DamageType::Weapon,
                           .damage = 10,
                           .criticalChance = 0.5f,
                           .criticalDamage = 1,
                           .missChance = 0.5f};
    // Scripts the random rolls for one hit and demands that all of them are drawn, which fixes how
    // many rolls a hit makes as well as their order. The result must also agree with the loss:
    // None when nothing was lost, Meat otherwise.
    const auto lossWith = [&](const std::vector<float>& rolls) {
        const float before = target.Hp();
        SystemRandom().Script(rolls);
        const HitType result = target.TakeDamage(hit);
        EXPECT_EQ(SystemRandom().ScriptedLeft(), 0);
        EXPECT_EQ(result, before == target.Hp() ? HitType::None : HitType::Meat);
        return before - target.Hp();
    };

    // The chances are all 0.5, so 0.4 succeeds and 0.6 fails. The first roll is the miss, which
    // ends the hit at once. The second is the critical and the third the evasion, so a critical
    // hit can still be evaded. A hit that lands draws a fourth.
    EXPECT_EQ(lossWith({0.4f}), 0);
    EXPECT_EQ(lossWith({0.6f, 0.4f, 0.4f}), 0);
    EXPECT_EQ(lossWith({0.6f, 0.6f, 0.6f, 0}), 10);
    EXPECT_EQ(lossWith({0.6f, 0.4f, 0.6f, 0}), 20);
    hit.damageType = DamageType::Skill;
    hit.canNotEvade = true;
    // One roll fewer than before, and the 0.4 among them neither doubles the damage nor evades the
    // hit.
    EXPECT_EQ(lossWith({0.6f, 0.4f, 0}), 10) << "only a weapon's hit is critical";

    StepSeconds(0.2);
    EXPECT_THAT(FloatingTexts(), testing::IsSupersetOf({"Miss", "Evaded!", "10", "20!"}));
}

TEST_F(DuelTest, ListenersRewriteAHitBeforeItIsEvaluated) {
    struct Executioner : Object, IEventListener<Ref<EvaluateDamageData>> {
        void OnEventRaised(const Ref<EvaluateDamageData>& data) override {
            // The reference is const but the data behind it is not, so the change reaches the hit
            // that is being evaluated.
            data->combinedDamageData.instantKill = true;
        }
    };
    const auto listener = New<Executioner>();
    Get<EvaluateDamageEvent>("actors/events/evaluate_damage").AddListener(listener.Get());

    // The kill takes one more than the 1000 hit points and leaves the target at -1, whatever the
    // damage of 1 would have done. The attacker's record below holds the 1000 that the target had
    // before.
    EXPECT_EQ(LossFrom(RawDamage(1)), 1001);
    ASSERT_EQ(attacker.dealt.size(), 1);
    EXPECT_TRUE(attacker.dealt[0].isEnemyDead);
    EXPECT_EQ(attacker.dealt[0].enemyHpDie, 1000);
    Step();
    EXPECT_THAT(FloatingTexts(), testing::ElementsAre("Instant Kill!"));
}

TEST_F(DuelTest, ReflectionCanKillTheAttackerInsideItsOwnHit) {
    target.stats.damageReflection = 0.5f;
    LossFrom(RawDamage(5));
    // Half of 5 is 2.5, which rounds to the even 2.
    EXPECT_EQ(attacker.HpLost(), 2);

    // With one hit point left, the 5 reflected from the next hit kill the attacker while its
    // strike is still running. The strike must nevertheless finish, report its result and leave
    // its poison on the target.
    attacker.SetHp(1);
    DamageConfig poisoned = RawDamage(10);
    poisoned.statusDamageEffectDatas = {{.type = StatusEffectType::Poison, .chance = 1, .tickInterval = 1}};
    EXPECT_EQ(Strike(attacker, target, poisoned), HitType::Meat);
    EXPECT_FALSE(attacker.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(target.IsPoisoning());
}

TEST_F(DuelTest, AHitAndItsBleedOutlastTheirSource) {
    DamageConfig attack = RawDamage(10);
    attack.statusDamageEffectDatas = {{.type = StatusEffectType::Bleed,
                                       .chance = 1,
                                       .tickInterval = 1,
                                       .damageValue = 0.1f,
                                       .dotEffectData = {.bleedHealForSource = 1}}};
    // Combined while the attacker still exists, since its data can't be asked for later. The step
    // after Destroy lets the removal take effect before the hit lands, and the bleed then has a
    // heal to give to a source that is gone.
    const auto inFlight = CombinedDamageData::Combine(attacker.GetDamageSourceData(), attack);
    attacker.GetSceneObject().Destroy();
    Step();

    target.TakeDamage(inFlight);
    Step();
    // The hit takes 10, and the first tick of the bleed, already due in the next step, takes a
    // tenth of the remaining 990.
    EXPECT_EQ(target.HpLost(), 10 + 99);
}

TEST_F(DuelTest, HealsAreCappedButReportTheirFullAmount) {
    EXPECT_EQ(target.Heal({.amount = 30}), 0);
    target.ApplyTrueDamage(0.4f, ActorType::None);
    target.ApplyTrueDamage(2.5f, ActorType::None);
    // True damage is rounded like the rest: 0.4 becomes 1 and 2.5 becomes 2. The heal after it
    // reports 30 though just these 3 points were missing.
    EXPECT_EQ(target.HpLost(), 3);
    EXPECT_EQ(target.Heal({.amount = 30}), 30);
    EXPECT_EQ(target.HpLost(), 0);

    // Below zero a plain heal does nothing. A reviving one counts from zero and not from -50, so
    // 30 points leave 30.
    target.SetHp(-50);
    EXPECT_EQ(target.Heal({.amount = 30}), 0);
    target.Heal({.amount = 30, .revive = true});
    EXPECT_EQ(target.Hp(), 30);

    // Three heals of 10, the first of them at once: 30 becomes 40 here and 60 in the end. The
    // three seconds stepped would have room for more, so they also show that the healing stops.
    target.StartPeriodicHealing({.amount = 10}, 3, 0.5f);
    EXPECT_EQ(target.Hp(), 40);
    StepSeconds(3);
    EXPECT_EQ(target.Hp(), 60);
}

TEST_F(DuelTest, AKnockBackMovesTheActorAloneAndDiesDown) {
    // At 60 frames a second, 0.29 seconds make 17 whole frames. The remaining steps leave time for
    // the return to idle.
    Push({.type = DamageForceType::KnockBack, .duration = 0.29f, .force = 12});
    EXPECT_TRUE(IsIn<GetHitState>(target));
    EXPECT_FALSE(target.CanPerformAction());
    for (int frame = 0; frame < 30; ++frame) {
        // Tries to walk sideways for as long as the push lasts. The expected x of 0 shows that
        // this has no effect.
        if (target.IsKnockingBack()) target.MoveDirection(Axis::Right, 5);
        Step();
    }

    // 17 frames at a speed that starts at 12 and loses 9/60 of itself in each.
    EXPECT_THAT(target.Position(), IsNear(Vec3(0, 0, 12 / 9.0f * (1 - std::pow(0.85f, 17))), 0.03f));
    EXPECT_TRUE(target.IsIdle());
}

TEST_F(DuelTest, APushSpentWithinAFrameMovesTheActorNoFurther) {
    // At this rate a frame of 1/16 second takes 30/16 of the speed, more than there is. Without a
    // stop at zero the push would turn round and drag the target back.
    Get<ActorConfig>("arena/dummy_config").knockBackDeceleration = 30;
    Push({.type = DamageForceType::KnockBack, .duration = 0.25f, .force = 8});
    Step(8, 1.0 / 16);

    // One frame at 8 m/s, after which the push is spent though its time is not.
    EXPECT_THAT(target.Position(), IsNear(Vec3(0, 0, 0.5f), 0.01f));
}

TEST_F(DuelTest, AResistedKnockDownIsAKnockBack) {
    // The target resists, so it is knocked back instead, and the 0.2 seconds asked for become 0.5.
    Push({.type = DamageForceType::Knockdown, .duration = 0.2f, .force = 1});
    EXPECT_TRUE(target.IsKnockingBack());
    EXPECT_FLOAT_EQ(target.DamageForce().duration, 0.5f);

    // Adds to the running push instead of replacing it: 0.5 + 1 seconds and a force of 1 + 2.
    Push({.type = DamageForceType::KnockBack, .duration = 1, .force = 2, .addToCurrentDamageForce = true});
    EXPECT_FLOAT_EQ(target.DamageForce().duration, 1.5f);
    EXPECT_FLOAT_EQ(target.DamageForce().force, 3);
}

TEST_F(DuelTest, APullRefusesPushesAndWearsOut) {
    const DamageForceData pull{.type = DamageForceType::Pull, .duration = 0.6f, .force = 1};
    Push(pull);
    // A running pull isn't replaced by a push, unless the push asks to override it as the last one
    // in this test does.
    Push({.type = DamageForceType::KnockBack, .duration = 1});
    EXPECT_TRUE(target.IsPulling());

    // Each new pull replaces the one before, which counts with its full 0.6 seconds although no
    // time has passed.
    Push(pull);
    Push(pull);
    EXPECT_FALSE(target.CanBePulled()) << "two replaced pulls have spent 1.2 of 1";
    StepSeconds(0.7);
    // The third pull runs its 0.6 seconds at force 1. Its speed follows the distance left to the
    // attacker, so the 2 metres shrink by a factor of exp(-0.6) and the target ends near z = -0.9.
    EXPECT_NEAR(target.Position().z, -2 * (1 - std::exp(-0.6f)), 0.05f);
    EXPECT_FALSE(target.CanBePulled());
    StepSeconds(1);
    EXPECT_TRUE(target.CanBePulled());

    Push(pull);
    Push({.type = DamageForceType::KnockBack, .duration = 1, .overrideCurrentDamageForce = true});
    EXPECT_TRUE(target.IsKnockingBack());
}

TEST_F(DuelTest, APooledActorComesBackClean) {
    // Piles up as many kinds of leftover state as possible before the kill. The effects last 9
    // seconds, so one that survived the pool would still be running when the checks are made about
    // three seconds later.
    DamageConfig misery = RawDamage(1);
    misery.staggerChance = misery.slowChance = 1;
    misery.staggerDuration = misery.slowDuration = 9;
    misery.slowValue = 0.5f;
    misery.damageForceData = {.type = DamageForceType::Pull, .duration = 9};
    LossFrom(misery);
    target.AddBuff(*New<BuffData>());
    target.SetAimedEnemy(&attacker);
    target.SetIsInvisible(true);
    target.TurnOffHitBox();
    target.Dissolve(5);
    Step(5);
    LossFrom(RawDamage(5000));
    EXPECT_EQ(attacker.AllyCollection().Count(), 1);

    // The pool must hand back the very object that just died, or the checks below would prove
    // nothing about reuse.
    ASSERT_EQ(&SpawnDummy({3, 0, 0}), &target);
    StepSeconds(3);
    EXPECT_EQ(target.HpLost(), 0);
    EXPECT_TRUE(target.IsIdle() && target.CanBeTarget() && target.CanPerformAction() && target.IsInLocomotion());
    EXPECT_FALSE(target.IsDying() || target.AimedEnemy() || target.IsBuffActivated(BuffData::BuffType::None));
    EXPECT_EQ(target.SlowFactor(), 1);
    EXPECT_EQ(target.GetComponentInChildren<SkinnedMeshRenderer>()->Values().GetFloat("_CutOff"), 0);
    // Found at the new place and on the team's layer, so the hit box that was turned off is on
    // again.
    EXPECT_THAT(ExplodeHelper::FindTakers({3, 1, 0}, 0.1f, target.GetTeamConfig()->hitBoxLayer), Contains(&target));

    // Nothing that its last life sent out is still around.
    EXPECT_THAT(FloatingTexts(), IsEmpty());
    for (const auto* fx : FindObjectsOfType<ParticleSystem>()) {
        // The id marks an effect that came from a pool. Effects without one may stay.
        EXPECT_FALSE(fx->GetComponent<PooledObjectId>()) << fx->ToString();
    }
}

TEST_F(DuelTest, EachDeadStateRemovesTheBodyInItsOwnTime) {
    using Death = TrainingDummy::Death;
    // The seconds are how long the body stays after death, each measured on a new victim at the
    // same spot.
    for (const auto& [death, seconds] :
         {std::pair(Death::Explode, 0), {Death::FallAndExplode, 1}, {Death::Dissolve, 4}}) {
        TrainingDummy& victim = SpawnDummy({3, 0, 0}, {}, death);
        const float start = Time::Now();
        victim.InstantDead({});
        // The body can't be hit from the moment of death, even where it stays visible for seconds.
        // The other two dummies stand outside this radius.
        EXPECT_THAT(ExplodeHelper::FindTakers({3, 1, 0}, 1, LayerMask::All()), IsEmpty());
        ASSERT_TRUE(StepUntil([&] { return !victim.GetSceneObject().ActiveSelf(); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.06f);
    }
}

TEST_F(DuelTest, AnActorWithNoEntranceClipJumpsOutOfTheGround) {
    // The jump begins below the ground: after 0.9 seconds the actor is still down there with its
    // hit box off, and by 1.6 seconds it stands at its place with the hit box on.
    target.OnAppear();
    StepSeconds(0.9);
    EXPECT_NEAR(target.Position().y, -(1.85f + 3), 0.1f);
    EXPECT_FALSE(target.BodyParts().front()->GetCollider().Enabled());
    StepSeconds(0.7);
    EXPECT_THAT(target.Position(), IsNear(Vec3(), 0.1f));
    EXPECT_TRUE(target.IsIdle() && target.BodyParts().front()->GetCollider().Enabled());

    target.GetStateMachine().ChangeState<FreezeState>();
    Step(5);
    // The cast to a reference throws if the actor has left the state by itself, so this also
    // checks that freezing lasts until Thaw is called.
    dynamic_cast<FreezeState&>(*target.GetStateMachine().CurrentState()).Thaw();
    EXPECT_TRUE(target.IsIdle());
}

TEST_F(DuelTest, AShockWaveSparesItsInnerCircleUntilItIsReached) {
    const LayerMask bodies = target.GetTeamConfig()->hitBoxLayer;
    const CombinedDamageData wave{.damage = 5};
    DamageTakerSet alreadyHit;
    // From this centre the target is 1 metre away, inside the inner circle of 2, and the attacker
    // is 3 metres away, inside the outer 5. The scan also notes whom it hit, so when the inner
    // circle shrinks to 0 the attacker is passed over and loses its 5 points just once.
    EXPECT_THAT(ExplodeHelper::ScanShockWave({0, 0, 1}, 5, 2, wave, bodies, alreadyHit),
                testing::ElementsAre(&attacker));
    EXPECT_THAT(ExplodeHelper::ScanShockWave({0, 0, 1}, 5, 0, wave, bodies, alreadyHit), testing::ElementsAre(&target));
    EXPECT_THAT(target.hits[0].damageForce.hitDirection, IsNear(Axis::Back));

    // Centred on the target itself, where the offset between the two gives no direction to push
    // in. The radius of 1 leaves out the attacker 2 metres away, which the last check relies on.
    ExplodeHelper::Scan({0, 0, 0}, 1, wave, bodies);
    EXPECT_NEAR(Length(target.hits[1].damageForce.hitDirection), 1, 1e-4f) << "even from dead centre it is pushed";
    EXPECT_EQ(attacker.HpLost(), 5);
}

} // namespace
} // namespace Quorvane2
