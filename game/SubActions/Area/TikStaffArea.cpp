/*
 * Runs a staff's zone, which hurts enemies and heals allies on the same ticks until its duration
 * is over. Setup deals the first tick, Tick the later ones, and Despawn either returns the zone to
 * the pools at once or plays the ending in a routine first. The owner comes from the damage
 * source; without one there is no healing and no balance bonus.
 */
#include "game/SubActions/Area/TikStaffArea.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Combat/StaffMarks.h"
#include "game/Helper/OptionalFx.h"
#include "game/SubActions/Area/VineHitRoot.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(TikStaffArea, DamageZone) {
    FIELD(fx).Required();
    FIELD(startObj);
    FIELD(endObj);
    FIELD(animator);
    FIELD(endFx).Required();
    FIELD(scaleFx).Required();
    FIELD(endFxDuration).AtLeast(0);
    FIELD(tikMissileObjectCollection);
    FIELD(vineHitRoot).Required();
}

void TikStaffArea::Setup(StaffAreaData areaData) {
    _isDeSpawned = true;
    // A zone from the pools may still show the ending of its last use.
    ShowEnding(false);
    data = std::move(areaData);
    if (data.healAction) data.healAction = data.healAction->CreateCopy<HealAction>();
    _bonusHeal = 0;
    _owner = data.sourceData.damageSource.As<IActor>();
    scaleFx->SetLocalScale(Vec3(data.radius));
    hurtBox->OverrideRadius(data.radius);
    fx->Play();
    if (animator) animator->Play("start");
    PlayIfSet(spawnFeedback);

    _time = _totalTime = 0;
    _isDeSpawned = false;
    DealDamage();
    HealAllies();
}

void TikStaffArea::Tick() {
    if (_isDeSpawned) return;
    _time += Time::DeltaTime();
    _totalTime += Time::DeltaTime();
    PlayLoopFeedback();
    // With an interval of 0.5, a _time of 1.2 gives two ticks and leaves 0.2. _totalTime is kept
    // apart because _time is used up here.
    while (!_isDeSpawned && _time >= data.tickInterval) {
        DealDamage();
        HealAllies();
        // Subtracting 0 would keep the loop running for ever, so such a zone ticks once and waits
        // for the next frame.
        if (data.tickInterval <= 0) break;
        _time -= data.tickInterval;
    }
    if (!_isDeSpawned && _totalTime >= data.duration) Despawn(false);
}

// A staffBalance of 0.4 gives 0.4 when none of those given is within the radius, and 0.2 when one
// is. Damage asks about allies, healing about enemies.
float TikStaffArea::BalanceBonus(const DamageTakerCollection& those) const {
    if (data.staffBalance <= 0) return 0;
    return those.GetNearest(Position(), data.radius) ? data.staffBalance * 0.5f : data.staffBalance;
}

void TikStaffArea::DealDamage() {
    const float bonus = _owner ? BalanceBonus(_owner->AllyCollection()) : 0;
    for (const HitScanData& hit : ScanAfresh(data.damageLayer)) {
        for (const DamageConfig& config : data.damageConfigs) {
            if (data.sourceData.damageSource) Hit(hit, config, bonus);
        }
    }
}

void TikStaffArea::Hit(const HitScanData& hit, const DamageConfig& config, float bonus) {
    constexpr float DamageTakenBonus = 0.25f;
    IDamageTaker& taker = *hit.damageTaker;
    HitScanData boosted = hit;
    boosted.damageScale += bonus;
    // Read before the damage, which may itself cinch the taker; OnDealDamage needs both states to
    // tell a new cinch from an old one.
    const bool wasCinched = taker.IsCinch();
    taker.TakeDamage(
        boosted.Shape(CombinedDamageData::Combine(data.sourceData, config), PushDirection(taker), Position()));

    // buffPetDamage only switches this on; the strength is fixed at 0.25. Each tick sets it again
    // for those still inside.
    if (auto* enemy = dynamic_cast<IStaffDebuffTaker*>(&taker); enemy && data.buffPetDamage > 0) {
        enemy->SetDeBuffEnemyTakenDamage({{data.tickInterval}, DamageTakenBonus});
    }
    OnDealDamage(taker, wasCinched);
}

void TikStaffArea::OnDealDamage(IDamageTaker& taker, bool wasCinched) {
    if (wasCinched || !taker.Alive() || !taker.CanBeCinch() || !taker.IsCinch()) return;
    VineHitRoot& root = pools->Spawn(vineHitRoot);
    root.OnRooted(taker);
    // Disarms a delayed hit that the pooled vines may still carry from an earlier use.
    root.SetupPostCombineDamage(false);
}

void TikStaffArea::HealAllies() {
    // Held in a local because a Despawn during the loop clears data.healAction.
    const Ref<HealAction> heal = data.healAction;
    if (!_owner || !heal) return;
    // Must be set before Trigger, since the heal amount is read back through Get: 10 with a bonus
    // of 0.2 heals 12.
    _bonusHeal = BalanceBonus(_owner->EnemyCollection());
    for (const Ref<IDamageTaker>& member : _owner->AllyCollection().ToArray()) {
        auto* ally = member.As<IActor>();
        if (!ally || !ally->Alive() || !SimpleMath::InRange(ally->Position(), Position(), data.radius)) continue;
        heal->Trigger(*this, ally);
        if (auto* pet = member.As<IStaffBuffTaker>(); pet && data.buffPetDamage > 0) {
            pet->SetDamageStaffBonusBuff({{data.tickInterval}, data.buffPetDamage});
        }
    }
}

void TikStaffArea::Despawn(bool immediate) {
    // Stops an ending already under way, so that two routines do not both return the zone to the
    // pools.
    StopAllRoutines();
    _isDeSpawned = true;
    data.healAction = nullptr;
    if (fx->IsPlaying()) {
        fx->Stop();
        fx->Clear();
    }
    if (immediate) {
        pools->Despawn(GetSceneObject());
    } else {
        StartRoutine(IEEnd());
    }
    // Without `immediate` this is raised while the ending is still to play.
    OnDeSpawnedEvent.Invoke();
}

Routine TikStaffArea::IEEnd() {
    constexpr float FadeSeconds = 0.1f;
    ShowEnding(true);
    endFx->Clear();
    co_await NextFrame();
    endFx->Play();
    if (animator) animator->CrossFade("end", FadeSeconds);
    co_await WaitSeconds(endFxDuration);
    pools->Despawn(GetSceneObject());
}

void TikStaffArea::ShowEnding(bool ending) {
    if (startObj) startObj->SetActive(!ending);
    if (endObj) endObj->SetActive(ending);
}

void TikStaffArea::DoDisable() {
    if (tikMissileObjectCollection) tikMissileObjectCollection->Remove(this);
}

} // namespace Quorvane2::inline SubActions
