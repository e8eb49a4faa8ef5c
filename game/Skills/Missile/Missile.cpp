/*
 * Flies a pooled projectile and passes its events to sub-actions for shooting, flying, hitting and
 * despawning. `Initialize` resets the instance, `Setup` gives it its data and its own copies of
 * the actions, and `Shoot` starts the flight. `Tick` then runs the fly action, the growth and a
 * sweep for contacts; trigger contacts arrive separately, and both routes lead to `OnHit`.
 * `Despawn` ends the use once, and the `Get` overloads pack the missile's state for further
 * actions.
 */
#include "game/Skills/Missile/Missile.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Lease.h"
#include "framework/Utils/Extensions/SceneObjectExtension.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/OptionalFx.h"
#include "game/Parameters/Parameters.h"
#include "game/Skills/Weapons/WeaponVisual.h"
#include "game/SubActions/Missile/MissileFlyAction.h"
#include "game/SubCombat/SmallEffects.h"

namespace Quorvane2::inline Collections {
VELMORA_CLOSING(MissileCollection);
}

namespace Quorvane2::inline Skills {
namespace {

// A growing shot goes from size 1 to size 3 in (3 - 1) / 4 = 0.5 seconds.
constexpr float GrowthPerSecond = 4;
constexpr float LargestSize = 3;
constexpr float BonusPerSize = 0.5f;

float SweepRadius(const Collider* collider) {
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) return sphere->Radius();
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) return capsule->Radius();
    // Used for other shapes and for a missile without a collider, as the casts above give null for
    // both.
    return 0.2f;
}

IDamageTaker* LivingTakerOf(const Collider& collider) {
    auto* taker = collider.GetComponentInParent<IDamageTaker>();
    return taker && taker->Alive() ? taker : nullptr;
}

template <class Action>
void CopyAndPrepare(Ref<Action>& slot, const Ref<Action>& asset, Missile& missile) {
    // Each missile works on its own copy, so state in an action is not shared through the asset. A
    // missing asset empties the slot, which keeps a pooled missile from running the action of its
    // last use.
    slot = asset ? asset->template CreateCopy<Action>() : nullptr;
    if (slot) slot->Prepare(missile);
}

} // namespace

ENGINE_TYPE(Missile, BaseMono) {
    FIELD(collection);
    FIELD(ignoreObstacle);
    FIELD(flyFeedback);
    METHOD(OnBlocked);
}

void Missile::BindVariable() {
    BaseMono::BindVariable();
    if (collection) collection->Add(this);
}

void Missile::UnbindVariable() {
    BaseMono::UnbindVariable();
    if (collection) collection->Remove(this);
}

void Missile::Initialize() {
    shooted = despawned = false;
    // The size counter and the scale of the transform must start out equal, since `Grow` computes
    // the one and writes it to the other.
    _mulScale = 1;
    GetTransform().SetLocalScale(Vec3(1));
    if (auto* body = GetComponent<Rigidbody>()) body->solverIterations = 10;
    _radiusMissile = SweepRadius(GetComponentInChildren<Collider>());
    obstacleLayers = LayerMask::Named({"Ground", "Wall"});
    PlayIfSet(flyFeedback);
}

void Missile::Setup(const MissileData& data, const MissileSetupData& setupData, const DamageSourceData& source,
                    Delegate<> onEnd) {
    setup = setupData;
    sourceData = source;
    onHitAction = std::move(onEnd);
    currentDirection = setup.direction;
    enemyLayers = TeamLayerMask(GetActor(), LayerMaskType::EnemyHitBoxLayer);
    // Reads the actor from `setup`, so it must follow the assignment above. The value also marks
    // the shot as a growing one: at 0, `Grow` and the bonus in `OnHit` do nothing.
    _speedScale = GrowingShot() > 0 ? GrowthPerSecond : 0;

    // The copies are prepared with this missile, so its setup, source, direction and layers are
    // filled in before.
    CopyAndPrepare(shootAction, data.shootAction, *this);
    CopyAndPrepare(flyAction, data.flyAction, *this);
    CopyAndPrepare(hitAction, data.hitAction, *this);
    CopyAndPrepare(despawnAction, data.despawnAction, *this);

    for (IMissileComponent* part : GetComponentsInChildren<IMissileComponent>(Inactive::Include)) part->Setup();
    WeaponVisualSetter::Bind(GetActor(), GetSceneObject());
    // The first sweep starts here and not at the place where a pooled missile ended its last
    // flight.
    _lastPosition = Position();
}

void Missile::JoinTeamLayer(LayerMaskType layerMaskType) {
    const LayerMask mask = TeamLayerMask(GetActor(), layerMaskType);
    // An empty mask names no layer, so the object keeps the one it has.
    if (mask != LayerMask{}) GetSceneObject().SetLayer(LayerMaskExtension::ToObjectLayer(mask));
}

void Missile::Shoot() {
    // Set before the action runs, which thus finds the missile already shot.
    shooted = true;
    Fire(shootAction.Get());
}

void Missile::Fire(SubAction* action) {
    if (action) action->Trigger(*this, GetActor());
}

void Missile::Tick() {
    if (IsFlying()) Fire(flyAction.Get());
    // The fly action may have ended the flight, so the state is read again before growing and
    // sweeping.
    if (!IsFlying()) return;
    Grow();
    RaycastCheck();
}

float Missile::GrowingShot() const {
    const Parameters* parameters = setup.actor ? setup.actor->GetParameters() : nullptr;
    // Without an actor or parameters the shot does not grow.
    return parameters ? parameters->RangedGrowingShot->Value() : 0;
}

void Missile::Grow() {
    if (_speedScale <= 0 || _mulScale >= LargestSize) return;
    // At 4 per second a frame of 0.02 seconds adds 0.08; the limit keeps a long frame from
    // overshooting.
    _mulScale = std::min(_mulScale + _speedScale * Time::DeltaTime(), LargestSize);
    GetTransform().SetLocalScale(Vec3(_mulScale));
}

void Missile::RaycastCheck() {
    // Sweeps the path since the last check, so that a fast missile does not skip what lies between
    // two frames: at speed 50 and 0.02 seconds that is 1 metre. Both sweeps use the path as
    // measured here, even if a hit moves the missile.
    const Vec3 from = _lastPosition;
    const Vec3 move = Position() - from;
    const auto sweep = [&](LayerMask layers) {
        return Physics::SphereCast(from, _radiusMissile, Normalized(move), Length(move), layers);
    };

    if (const auto touch = sweep(enemyLayers)) {
        if (IDamageTaker* taker = LivingTakerOf(*touch->collider)) {
            OnHit(*taker, touch->collider->GetTransform().Position());
            StopIfSet(flyFeedback);
        }
    }
    // Enemies come first, and a hit on one may end the flight or clear the fly action, so both are
    // checked again. An obstacle is handled by the fly action alone; without one there is nothing
    // to look for.
    if (!ignoreObstacle && IsFlying() && flyAction) {
        if (const auto touch = sweep(obstacleLayers)) {
            missileHitActionData = {nullptr, touch->point, currentDirection, touch->normal, sourceData};
            flyAction->OnHitObstacle(*this);
            StopIfSet(flyFeedback);
        }
    }
    _lastPosition = Position();
}

void Missile::OnTriggerEnter(Collider& other) {
    if (!IsFlying()) return;
    const auto* mesh = dynamic_cast<const MeshCollider*>(&other);
    // A concave mesh is not asked for its closest point; the missile's own position stands in for
    // it.
    const Vec3 point = mesh && !mesh->Convex() ? Position() : other.ClosestPoint(Position());
    if (IDamageTaker* taker = LivingTakerOf(other)) OnHit(*taker, point);
    // The surface effect does not depend on a living taker, so scenery can show it too.
    if (auto* hitFx = other.GetComponent<ColliderHitFx>()) hitFx->OnHit(point, currentDirection);
}

void Missile::OnHit(IDamageTaker& damageTaker, const Vec3& hitPosition) {
    if (const float growing = GrowingShot(); _speedScale > 0 && growing > 0) {
        // Size 2 with a growing stat of 0.4 adds (2 - 1) * 0.5 * 0.4 = 0.2, while a shot still at
        // size 1 adds nothing. This comes before the hit data is filled, so that the data carries
        // the bonus.
        sourceData.damageBonus += (_mulScale - 1) * BonusPerSize * growing;
    }
    missileHitActionData = {damageTaker, hitPosition, currentDirection, {}, sourceData};
    Fire(hitAction.Get());
    // Checked after the hit action, because a `Despawn` during it clears the fly action.
    if (flyAction) flyAction->OnHit(*this);
}

void Missile::ResetHit() {
    if (!hitAction) return;
    hitAction->Prepare(*this);
    hitAction->Swap();
}

void Missile::Despawn() {
    if (despawned) return;
    // Set before the callbacks, so that one which calls `Despawn` again returns at once.
    despawned = true;
    // The `onEnd` callback from `Setup`; it runs on a despawn without a hit as well.
    onHitAction();
    Fire(despawnAction.Get());
    if (flyAction) flyAction->OnMissileDeSpawn(*this);
    // The actions are let go after their last calls and before the object returns to the pool.
    flyAction = nullptr;
    hitAction = shootAction = despawnAction = nullptr;
    pools->Despawn(GetSceneObject());
    StopIfSet(flyFeedback);
}

ExplodeActionData Missile::Get(Wanted<ExplodeActionData>) {
    return {Position(), setup.targetPos, setup.radiusBonus, sourceData};
}

AreaOfEffectActionData Missile::Get(Wanted<AreaOfEffectActionData>) {
    return {GetTransform(), Position(), sourceData, setup.radiusBonus};
}

AreaOfEffectWallActionData Missile::Get(Wanted<AreaOfEffectWallActionData>) {
    // Asks through a lease and not a bare pointer, as the wall may ask after the missile is gone;
    // an empty lease counts as ended.
    const auto hasEnded = [missile = Lease<Missile>(this)] { return !missile || missile->Despawned(); };
    return {GetTransform(), sourceData, hasEnded, setup.range, setup.direction};
}

ClusterBombActionData Missile::Get(Wanted<ClusterBombActionData>) {
    return {Position(), setup.actor, sourceData, setup.radiusBonus};
}

DelayActionData Missile::Get(Wanted<DelayActionData>) {
    return {Position(), setup.actor, sourceData};
}

} // namespace Quorvane2::inline Skills
