/*
 * Decides what a missile does to whatever it touches. Prepare takes the missile from the setup
 * data and puts it on its team's layer, and Trigger then handles a hit. The full kind deals damage
 * and counts the takers that it may still pass through, while the simple kind only shows an
 * effect. Either may end the missile, and without one Trigger does nothing.
 */
#include "game/SubActions/Missile/MissileHitActions.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/FxHelper.h"
#include "game/Skills/Missile/Missile.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(MissileHitAction, SubAction) {
    FIELD(basePenetrateTime).AtLeast(0);
    FIELD(penetrateTime);
    FIELD(penetrateDamageBonus);
    FIELD(despawnOnHit);
    FIELD(damageLayer);
    FIELD(damageConfig);
    FIELD(hitFeedback);
    FIELD(hitFxTemplate);
    FIELD(isSpawnDefaultToTaker);
}

ENGINE_TYPE(MissileSwapHitAction, MissileHitAction) {
    FIELD(swapDamageConfig);
}

ENGINE_TYPE(MissileSimpleHitAction, SubAction) {
    FIELD(hitFeedback);
    FIELD(hitFxTemplate);
    FIELD(damageLayer);
    FIELD(despawnOnHit);
}

void MissileHitAction::Prepare(Object& target) {
    missile = Get<MissileSetupActionData>(target).missile;
    if (!missile) return;
    missile->JoinTeamLayer(damageLayer);
    // Cleared for each flight, or takers struck on an earlier one would be passed over.
    damageTakerSet.clear();
    const IActor* shooter = missile->GetActor();
    // Worked out once per flight, so a later change in the shooter's parameters does not alter the
    // count.
    penetrate = basePenetrateTime + RoundToInt(penetrateTime.ValueIn(shooter ? shooter->GetParameters() : nullptr));
}

void MissileHitAction::Trigger(Object& target, IActor*) {
    const auto data = Get<MissileHitActionData>(target);
    if (!missile) return;
    if (data.damageTaker) {
        // A taker already struck returns here, so a second contact costs no pass and does not end
        // the missile.
        if (!damageTakerSet.insert(data.damageTaker).second) return;
        Hit(data);
        // With 2 passes the first two takers let it through, leaving 1 and then 0, and the third
        // falls through to the despawn below.
        if (penetrate > 0) {
            --penetrate;
            missile->SourceData().damageBonus = data.sourceData.damageBonus + penetrateDamageBonus;
            return;
        }
    }
    if (despawnOnHit) missile->Despawn();
}

void MissileHitAction::Hit(const MissileHitActionData& data) {
    const Transform& body = missile->GetTransform();
    // GetDamageConfig is virtual, so hits after a Swap use the other damage without any change
    // here.
    auto damage = CombinedDamageData::Combine(data.sourceData, GetDamageConfig());
    damage.UpdateDamageForce(data.hitDirection, data.hitPosition, body.Position());
    const HitType hitType = data.damageTaker->TakeDamage(damage);

    Transform& victim = data.damageTaker->GetTransform();
    // An effect under a taker that the hit has despawned would never play, and so never return.
    if (isSpawnDefaultToTaker && victim.GetSceneObject().ActiveInHierarchy()) {
        FxHelper::SpawnFxAttachTransform(*pools, victim, hitFxTemplate);
    } else {
        FxHelper::SpawnFx(*pools, data.hitPosition, body.Forward(), hitFxTemplate);
    }
    hitFeedback.Play(hitType);
}

void MissileSwapHitAction::Prepare(Object& target) {
    MissileHitAction::Prepare(target);
    _isSwap = false;
}

const DamageConfig& MissileSwapHitAction::GetDamageConfig() const {
    return _isSwap ? swapDamageConfig : MissileHitAction::GetDamageConfig();
}

void MissileSimpleHitAction::Prepare(Object& target) {
    missile = Get<MissileSetupActionData>(target).missile;
    if (missile) missile->JoinTeamLayer(damageLayer);
}

void MissileSimpleHitAction::Trigger(Object& target, IActor*) {
    const auto data = Get<MissileHitActionData>(target);
    if (!missile) return;
    FxHelper::SpawnFx(*pools, data.hitPosition, missile->GetTransform().Forward(), hitFxTemplate, hitFeedback);
    if (despawnOnHit) missile->Despawn();
}

} // namespace Quorvane2::inline SubActions
