/*
 * Runs a shot from the clip's start to its missiles. PrepareSkill takes the weapons and clears the
 * aim, IEPerform then updates aim and recoil every frame, and the clip's events switch tracking,
 * prepare and shoot. OnShoot settles the aim first, since the requests, the bonus shots and the
 * recoil all build on aimDir and aimPos. The markers are leased on the first update that needs
 * them and given back at the shot, at the stop-indicator event or in DoStop. Subclasses change the
 * aim, missile and damage steps through virtual methods.
 */
#include "game/Skills/RangedSkill.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(RangedSkill, Skill) {
    FIELD(animation).Required().AnimatorState();
    FIELD(animSpeed).AtLeast(0);
    FIELD(animFade);
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(trackingSnapOnBegin);
    FIELD(trackingSnapOnShoot);
    FIELD(pellarinSnapOnShoot);
    FIELD(showAimLine);
    FIELD(snapDirectionToTarget);
    FIELD(snapDirectionToTargetMinYAngle);
    FIELD(clampRangeOnSnapDirection);
    FIELD(randomRange);
    FIELD(bonusShotChanceParameterSelector);
    FIELD(bonusShotParameterSelector);
    FIELD(bonusShotCountParameterSelector);
    FIELD(shootForward);
    FIELD(shootTime).AtLeast(0);
    FIELD(shootTimeDelay).AtLeast(0);
    FIELD(chanceShootTimeBonus);
    FIELD(shootTimeBonus);
    FIELD(shootTimeSpread);
    FIELD(shootTimeDamageBonus);
    FIELD(shootTimeRangeBonus);
    FIELD(spreadAngleStep);
    FIELD(randomAngleStep);
    FIELD(spreadCount).AtLeast(0);
    FIELD(randomSpreadCount);
    FIELD(spreadMultiBonus);
    FIELD(spreadMultiBonusChance);
    FIELD(spreadDamageBonus);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(randomMissile);
    FIELD(missileData);
    FIELD(selfKnockBack);
    FIELD(prepareFeedback);
    FIELD(shootFeedback);
    FIELD(shootTimeDisplayText);
    FIELD(shootDisplayText);
    FIELD(indicatorTemplate);
    FIELD(launchPosOffset);
    FIELD(indicatorPerSpread);
}

void RangedSkill::Validate(Validation& check) const {
    Skill::Validate(check);
    check.Require(!missileData.empty(), "missileData", "needs a missile for each shoot event");
}

void RangedSkill::PrepareSkill() {
    actor->StopMovement();
    tracking = false;
    // A zero direction marks an aim that has not been captured in this use; SettleAim tests for
    // it.
    aimDir = {};
    weapons = SkillHelper::TakeWeapons(*pools, *actor, attachConfigs, useCurrentWeapon);
    if (trackingSnapOnBegin) actor->RotateDirection(GetAimedDirection(), 0, true);
}

Routine RangedSkill::IEPerform() {
    StartClip();
    // Has no end of its own: the use lasts until Skill::Stop ends the routine.
    while (true) {
        UpdateAim();
        Recoil();
        co_await NextFrame();
    }
}

void RangedSkill::DoStop() {
    // The flag has to be the one given to TakeWeapons, so that the weapons go back the way they
    // were taken.
    SkillHelper::ReleaseWeapons(*pools, weapons, useCurrentWeapon);
    DespawnIndicator();
}

void RangedSkill::StartClip() {
    // Clears what the last use left over, which Recoil would otherwise go on applying from the
    // first frame.
    knockBack = 0;
    knockBackDir = {};
    actor->PlayAnimation(animation, {.speed = animSpeed, .fade = animFade});
    // Skill::Stop sets this back to 1.
    actor->SetRootMotionMult(rootMotionMult);
}

void RangedSkill::Recoil() {
    constexpr float Damping = 10;
    if (knockBack <= 0) return;
    actor->MoveDirection(knockBackDir, knockBack);
    // The speed falls by a share of itself, so it fades quickly at first and then slowly. At 6
    // with a frame of 0.02 s it loses 1.2 and drops to 4.8; a frame of 0.1 s or more takes it to
    // zero or below, which ends the recoil.
    knockBack -= knockBack * Damping * Time::DeltaTime();
    if (knockBack <= 0) actor->StopMovement(); // a long frame has used it all up
}

// Aiming

void RangedSkill::UpdateAim() {
    if (!tracking) return;
    CaptureAim();
    FollowAim();
    UpdateIndicator(aimDir);
}

void RangedSkill::CaptureAim() {
    // Both come from Skill's getters, so a cached input replaces the live aim here as well.
    aimDir = GetAimedDirection();
    aimPos = GetAimedPosition();
}

void RangedSkill::FollowAim() {
    actor->RotateDirection(aimDir, trackingSpeed, false);
    if (!showAimLine) return;
    for (const Ref<Weapon>& weapon : weapons)
        weapon->ShowIndicator(aimDir, aimPos, Range(), spreadCount, spreadAngleStep);
}

void RangedSkill::OnBeginTracking(int) {
    tracking = true;
    CaptureAim();
}

void RangedSkill::OnStopTracking(int) {
    tracking = false;
    // One last reading, so the aim freezes as it is at this event and not as it was in the frame
    // before.
    CaptureAim();
}

void RangedSkill::SpawnIndicators() {
    // The roll sits in the loop's initialiser, so it is made once and one result decides how many
    // markers are spawned.
    for (int left = indicatorPerSpread ? GetSpread(*actor) : 1; left > 0; --left) {
        indicators.push_back(pools->Spawn(indicatorTemplate));
    }
}

void RangedSkill::UpdateIndicator(const Vec3& dir) {
    if (!indicatorTemplate) return;
    // Spawned on first use, and again if an update follows DespawnIndicator.
    if (indicators.empty()) SpawnIndicators();

    const Transform& owner = actor->GetTransform();
    const int count = GetSpread(*actor);
    const float step = SpreadAngleStep();
    const float spread = step * (count - 1);
    const Vec3 sideways = Axis::Right * launchPosOffset.x;
    const Vec3 aimed = GetAimedPosition();
    const AimMarking middle{.pos = owner.TransformPoint(sideways),
                            .launchPos = owner.TransformPoint(launchPosOffset),
                            .targetPos = actor->AimedEnemy() ? aimed : aimed + owner.TransformDirection(sideways),
                            .dir = dir,
                            .range = Range(),
                            .radius = Radius(),
                            .originRadius = radius * (1 + RadiusBonus()),
                            .spreadAngle = indicatorPerSpread ? 0 : spread,
                            .spreadAngleOrigin = indicatorPerSpread ? 0 : spread};

    // Even counts are shifted by half a step so that one marker lies exactly on the aim. With a
    // step of 10, three markers stand at -10, 0 and 10, and four at -10, 0, 10 and 20.
    float angle = (count % 2 == 0 ? step / 2 : 0) - spread / 2;
    for (int index = 0; index < std::ssize(indicators); ++index, angle += step) {
        AimMarking marking = middle;
        if (indicatorPerSpread) marking.dir = AngleAxis(angle, Axis::Up) * dir;
        // This index is the marker at angle 0: 1 for both three and four. The others start at the
        // launch point instead, so their range is cut by its forward offset.
        if (indicatorPerSpread && index != (count - 1) / 2) {
            marking.pos = middle.launchPos;
            marking.targetPos = aimed;
            marking.range -= std::abs(launchPosOffset.z);
        }
        if (indicators[index]) indicators[index]->Set(marking);
    }
}

void RangedSkill::DespawnIndicator() {
    for (Lease<SkillIndicator>& indicator : indicators) indicator.Despawn(*pools);
    indicators.clear();
}

// Shooting

int RangedSkill::GetShootTime(IActor& shooter) const {
    const Parameters* parameters = shooter.GetParameters();
    if (!shootTimeBonus.IsValid()) return shootTime;
    // Without a chance selector the bonus applies at every call; with one, a roll at or above the
    // chance leaves the plain number.
    if (chanceShootTimeBonus.IsValid() && EngineRandom().Value() >= chanceShootTimeBonus.ValueIn(parameters)) {
        return shootTime;
    }
    // A call that grants the bonus also shows the text, so this is not a plain getter.
    if (shootTimeDisplayText.ShouldDisplay()) shootTimeDisplayText.Display(&shooter);
    return shootTime + RoundToInt(shootTimeBonus.ValueIn(parameters));
}

int RangedSkill::GetSpread(const IActor& shooter) const {
    const Parameters* parameters = shooter.GetParameters();
    // Unlike the shoot time, a missing chance selector here means no bonus at all. When it hits, 3
    // missiles with a bonus of 1 become 3 * (1 + 1) = 6.
    const bool multiplied =
        spreadMultiBonusChance.IsValid() && CryptoRandom::Value() < spreadMultiBonusChance.ValueIn(parameters);
    return multiplied ? spreadCount * (1 + RoundToInt(spreadMultiBonus.ValueIn(parameters))) : spreadCount;
}

const MissileData& RangedSkill::PickMissile(const std::vector<MissileData>& missiles, int index) const {
    // The bounds check makes an event index without a missile throw instead of reading past the
    // list.
    return missiles.at(randomMissile ? EngineRandom().Range(0, static_cast<int>(missiles.size())) : index);
}

void RangedSkill::OnPrepareShoot(int) {
    SkillHelper::PrepareShoot(weapons);
    PlayIfSet(prepareFeedback);
}

void RangedSkill::OnShoot(int index) {
    // Stops UpdateAim from overwriting the settled direction in the frames that follow.
    tracking = false;
    SettleAim();
    actor->SetDealingDamage(true);
    IDamageTaker* target = GetAimedEnemy();
    SkillHelper::Shoot(weapons);
    FireShot(index, target);
    FireBonusShots(index, target);

    // Only stored here; Recoil moves the owner from the next time the frame loop calls it.
    knockBack = selfKnockBack;
    knockBackDir = -aimDir;
    if (shootDisplayText.ShouldDisplay()) shootDisplayText.Display(actor.Get());
    DespawnIndicator();
}

void RangedSkill::SettleAim() {
    if (trackingSnapOnShoot) {
        CaptureAim();
        if (pellarinSnapOnShoot) actor->RotateDirection(aimDir, 0, true);
    }
    // Covers clips that shoot without any earlier tracking event.
    if (IsZero(aimDir)) CaptureAim();
    // Comes last because it overrides the aim, and because a snap above may have just turned the
    // owner whose forward direction is read.
    if (shootForward) {
        aimDir = actor->ForwardDirection();
        aimPos = actor->LockPosition() + aimDir * Range();
    }
}

ShootData RangedSkill::BeginRequest(int index) const {
    return {.actor = actor,
            .sourceData = GetDamageSourceData(),
            .missileData = GetMissileData(index),
            .weapons = weapons,
            .position = actor->Position(),
            .launchPos = actor->Position() + Axis::Up,
            .range = Range(),
            .snapDirectionToTargetMinYAngle = snapDirectionToTargetMinYAngle};
}

void RangedSkill::FireShot(int index, IDamageTaker* target) {
    ShootData shot = BeginRequest(index);
    shot.direction = aimDir;
    shot.isShootForward = shootForward;
    shot.target = target;
    shot.targetPos = aimPos;
    shot.shootTime = GetShootTime(*actor);
    shot.shootTimeDelay = shootTimeDelay;
    shot.shootTimeSpread = shootTimeSpread;
    // The bonus values go into the two Reduce fields with their sign unchanged.
    shot.shootTimeDamageReduce = shootTimeDamageBonus;
    shot.shootTimeRangeBonus = shootTimeRangeBonus;
    shot.spreadCount = GetSpread(*actor);
    shot.randomSpreadCount = randomSpreadCount;
    shot.spreadAngleStep = SpreadAngleStep();
    shot.randomAngleStep = randomAngleStep;
    shot.spreadDamageReduce = spreadDamageBonus;
    // A shorter aim vector shortens the shot: a range of 8 with a length of 0.5 reaches 4.
    shot.range *= Length(aimDir);
    shot.randomRange = randomRange;
    shot.radiusBonus = GetRadiusBonus();
    shot.snapDirectionToTarget = snapDirectionToTarget;
    shot.clampRangeOnSnapDirection = clampRangeOnSnapDirection;
    shot.shootFeedback = shootFeedback;
    shot.onHitAction = {this, &RangedSkill::AfterDespawnMissileAction};
    SkillHelper::OnShoot(*pools, std::move(shot));
}

void RangedSkill::FireBonusShots(int index, IDamageTaker* target) {
    constexpr float Reach = 10; // from the target
    if (!bonusShotParameterSelector.IsValid() || !bonusShotCountParameterSelector.IsValid()) return;
    const float damageFactor = OwnerValue(bonusShotParameterSelector);
    const float count = OwnerValue(bonusShotCountParameterSelector);
    // No chance selector means that the bonus shots always pass this test.
    const bool lucky = !bonusShotChanceParameterSelector.IsValid() ||
                       CryptoRandom::Value() <= OwnerValue(bonusShotChanceParameterSelector);
    // Null for a missing target and for one that is not an actor; the search below needs an
    // actor's allies.
    const auto* victim = dynamic_cast<const IActor*>(target);
    if (!lucky || damageFactor <= 0 || !victim) return;

    // Holds the first target and each one chosen since, so no enemy gets two of these shots.
    DamageTakerSet excluded{target};
    // The count is a float, so a fraction adds a whole shot: 2.5 fires 3.
    for (int fired = 0; fired < count; ++fired) {
        IDamageTaker* next = victim->AllyCollection().GetNearest(target->Position(), Reach, &excluded);
        if (!next) return;
        excluded.insert(next);

        ShootData shot = BeginRequest(index);
        // Turns the factor into a bonus: 0.4 adds -0.6.
        shot.sourceData.finalDamageBonus += damageFactor - 1;
        // Normalized, so these shots keep the full range whatever the length of aimDir. Fields not
        // set here, such as the spread and the hit callback, keep the defaults of ShootData.
        shot.direction = Normalized(next->LockPosition() - actor->LockPosition());
        shot.target = next;
        shot.targetPos = next->LockPosition();
        shot.shootTimeSpread = 1;
        shot.snapDirectionToTarget = true;
        SkillHelper::OnShoot(*pools, std::move(shot));
    }
}

} // namespace Quorvane2::inline Skills
