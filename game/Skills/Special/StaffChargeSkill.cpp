/*
 * Casts a staff's zone at the aimed point, sized by how long the button was held. PrepareSkill
 * clears the charge, IEPerform then adds to it each frame through Charge, and range and radius
 * follow its share of ChargeTime. OnShoot does the work in a fixed order: it settles the aim,
 * makes room among the live zones, summons bees and places the zone. The bees and the zone both
 * use the settled aim. Live zones are kept in an optional collection, and all staffs share one
 * timer for bees.
 */
#include "game/Skills/Special/StaffChargeSkill.h"

#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

namespace {

/// When any staff last summoned bees.
struct StaffSwarm {
    // Holds a Time::Now() reading, not the seconds left to wait.
    float coolDownSummonBee = 0;
};

} // namespace

ENGINE_TYPE(StaffChargeSkill, Skill) {
    FIELD(cast);
    FIELD(trackingSnapOnBegin);
    FIELD(trackingSnapOnShoot);
    FIELD(pellarinSnapOnShoot);
    FIELD(minRange);
    FIELD(minRadius);
    FIELD(chargeTime).AtLeast(0);
    FIELD(shootFeedback);
    FIELD(perfectFeedback);
    FIELD(chargeFullFeedback);
    FIELD(staffArea).Required();
    FIELD(effectDuration).AtLeast(0);
    FIELD(effectInterval).AtLeast(0);
    FIELD(healAction);
    FIELD(normalDamageConfig);
    FIELD(tikMissileObjectCollection);
    FIELD(limitAreaCount).AtLeast(0);
    FIELD(slowBonusSelector);
    FIELD(cinchBonusSelector);
    FIELD(configs).Required();
    FIELD(beeTemplate).Required();
}

void StaffChargeSkill::Validate(Validation& check) const {
    Skill::Validate(check);
    // AtLeast(0) lets 0 through, so the stricter limits stand here; ChargeProgress divides by a
    // time derived from chargeTime.
    check.Require(chargeTime > 0, "chargeTime", "must be above 0");
    check.Require(effectInterval > 0, "effectInterval", "must be above 0");
    check.Require(limitAreaCount > 0, "limitAreaCount", "must be above 0");
}

float StaffChargeSkill::Stat(Ref<Parameter> Parameters::* stat) const {
    // Without an actor or its parameters a stat counts as 0, which adds nothing to counts and
    // leaves factors of (1 + stat) at 1.
    const Parameters* sheet = actor ? actor->GetParameters() : nullptr;
    return sheet ? (sheet->*stat)->Value() : 0;
}

float StaffChargeSkill::ChargeTime() const {
    if (!actor) return 0;
    return RoundToInt(Stat(&Parameters::ExtraStaffCount)) > 0 ? chargeTime / 2 : chargeTime;
}

float StaffChargeSkill::Radius() const {
    // With ends of 2 and 4, half a charge gives 3, and a size stat of 0.2 makes that 3.6.
    return Lerp(MinRadius(), Skill::Radius(), ChargeProgress()) * (1 + Stat(&Parameters::ExtraStaffSkillSize));
}

DamageConfig StaffChargeSkill::GetDamageConfig() const {
    DamageConfig config = normalDamageConfig;
    if (const float slow = OwnerValue(slowBonusSelector); slow > 0) {
        config.slowChance = 1;
        // Lasts just one tick interval, so the slow needs the next tick to renew it.
        config.slowDuration = effectInterval;
        config.slowValue = slow;
    }
    const float cinchChance = OwnerValue(cinchBonusSelector);
    for (StatusEffectData& effect : config.statusDamageEffectDatas) {
        if (cinchChance > 0 && effect.type == StatusEffectType::Cinch) effect.chance = cinchChance;
    }
    return config;
}

void StaffChargeSkill::PrepareSkill() {
    cast.Prepare(*this, *pools);
    if (trackingSnapOnBegin) actor->RotateDirection(GetAimedDirection(), 0, true);
    _shoot = false;
    _holdTime = 0;
}

Routine StaffChargeSkill::IEPerform() {
    cast.StartClip(*actor);
    actor->SetRootMotionMult(rootMotionMult);
    while (cast.Hold(*this)) {
        if (cast.IsCharging()) {
            Charge();
            cast.UpdateIndicator(*this);
        }
        co_await NextFrame();
    }
    cast.Release(*actor, *pools);
}

void StaffChargeSkill::Charge() {
    const float full = ChargeTime();
    if (_holdTime >= full) return;
    // Clamping to full lets the return above catch later frames, so the full-charge effects play
    // once: with 1 second needed, 0.99 plus 0.02 becomes 1.
    _holdTime = std::min(_holdTime + Time::DeltaTime(), full);
    if (_holdTime < full) return;
    cast.EachWeapon(&Weapon::OnChargeFull);
    PlayIfSet(chargeFullFeedback);
}

void StaffChargeSkill::OnShoot(int) {
    // OnRollCancel reads this, so a roll after the shot places no second zone.
    _shoot = true;
    SettleAim();
    actor->SetDealingDamage(true);
    MakeRoom();
    SummonBees();
    PlaceZone();
    cast.Announce(*actor, *pools);

    if (actor->RangedPerfectCount() > 0) PlayIfSet(perfectFeedback);
    PlayIfSet(shootFeedback);
    cast.StopPrepareFeedback();
}

void StaffChargeSkill::OnRollCancel() {
    if (!_shoot) OnShoot(0);
    cast.EachWeapon(&Weapon::StopCharge);
}

void StaffChargeSkill::SettleAim() {
    if (trackingSnapOnShoot || IsZero(cast.AimDir())) cast.CaptureAim(*this);
    if (trackingSnapOnShoot && pellarinSnapOnShoot) actor->RotateDirection(cast.AimDir(), 0, true);
}

void StaffChargeSkill::MakeRoom() {
    if (!tikMissileObjectCollection) return;
    ObjectCollection& zones = *tikMissileObjectCollection;
    // With a limit of 3 and 3 live zones, one goes, and PlaceZone brings the count back to 3. The
    // floor of 1 ends the loop on an empty collection even if the stat pulls the limit down to 0.
    while (zones.Count() >= std::max(LimitAreaCount(), 1)) {
        const Ref<Object> oldest = zones[0];
        zones.RemoveAt(0);
        if (auto* zone = oldest.As<TikStaffArea>()) zone->Despawn(false);
    }
}

void StaffChargeSkill::SummonBees() {
    constexpr float SecondsBetweenSwarms = 5;
    const float count = Stat(&Parameters::BeeSummonOnStaffCount);
    float& lastSwarm = Service<StaffSwarm>().coolDownSummonBee;
    const WeaponData* item = actor->GetWeapon();
    if (count <= 0 || !item || Time::Now() - lastSwarm < SecondsBetweenSwarms) return;

    lastSwarm = Time::Now();
    for (int left = RoundToInt(count); left > 0; --left) {
        beeTemplate->Summon(*configs, *actor->GetTeamConfig(), actor.As<Actor>(), item->Level(), item->Rank(),
                            cast.AimPos());
    }
}

void StaffChargeSkill::PlaceZone() {
    const WeaponData* item = actor->GetWeapon();
    // Without an item this is 0, and so is the healing; 50 damage with a heal stat of 0.2 heals
    // 60.
    const auto itemDamage = static_cast<float>(item && actor->GetParameters() ? item->Damage() : 0);

    TikStaffArea& zone = pools->Spawn(staffArea);
    zone.GetTransform().SetPosition(cast.AimPos());
    zone.Setup({.healAmount = (1 + Stat(&Parameters::ExtraStaffHeal)) * itemDamage,
                .duration = effectDuration,
                .tickInterval = effectInterval,
                .radius = Radius(),
                .buffPetDamage = Stat(&Parameters::ExtraStaffBuffPetDamage),
                .staffBalance = Stat(&Parameters::StaffBalance),
                .damageConfigs = {GetDamageConfig()},
                .healAction = healAction,
                .sourceData = GetDamageSourceData(),
                .damageLayer = TeamLayerMask(actor.Get(), LayerMaskType::EnemyHitBoxLayer)});
    // Added last, which keeps the oldest zone at index 0 for MakeRoom.
    if (tikMissileObjectCollection) tikMissileObjectCollection->Add(&zone);
}

} // namespace Quorvane2::inline Skills
