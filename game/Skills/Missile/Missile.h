#pragma once

#include "engine/Physics/Contacts.h"
#include "framework/Core/BaseMono.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Collection/Collections.h"
#include "game/Combat/TeamConfig.h"
#include "game/Skills/Missile/MissileData.h"

namespace Quorvane2::inline Skills {

/// A part of a missile that wants to know when that is set up.
class IMissileComponent {
public:
    virtual void Setup() = 0;

protected:
    ~IMissileComponent() = default;
};

/// A pooled projectile. It only finds what it touches, by its trigger and by a sweep along each frame's path; its own
/// copies of its data's actions fly it and deal its damage.
class Missile : public BaseMono,
                public ITriggerListener,
                public ISubActionDataProvider<MissileSetupActionData>,
                public ISubActionDataProvider<MissileHitActionData>,
                public ISubActionDataProvider<ExplodeActionData>,
                public ISubActionDataProvider<AreaOfEffectActionData>,
                public ISubActionDataProvider<AreaOfEffectWallActionData>,
                public ISubActionDataProvider<ClusterBombActionData>,
                public ISubActionDataProvider<DelayActionData> {
public:
    Missile() { tick = true; }

    void BindVariable() override;
    void UnbindVariable() override;
    void Initialize() override;
    void Tick() override;
    void OnTriggerEnter(Collider& other) override;

    /// Copies and prepares the actions of `data`, which puts it at its launch point.
    virtual void Setup(const MissileData& data, const MissileSetupData& setupData, const DamageSourceData& source,
                       Delegate<> onEnd);
    void Shoot();
    void OnHit(IDamageTaker& damageTaker, const Vec3& hitPosition);

    /// Lets it hit everyone again, with its hit action's other settings.
    void ResetHit();

    /// Ends it; later calls do nothing.
    void Despawn();
    void OnBlocked() { Despawn(); }

    bool Shooted() const { return shooted; }
    bool Despawned() const { return despawned; }

    /// The shooter; null once that is destroyed.
    IActor* GetActor() const { return setup.actor.Get(); }

    /// Its actions add to the bonuses as it flies.
    DamageSourceData& SourceData() { return sourceData; }
    const Vec3& CurrentDirection() const { return currentDirection; }
    void SetCurrentDirection(const Vec3& direction) { currentDirection = direction; }

    /// Where it will come down, for a flight that knows better than the shooter.
    void SetTargetPos(const Vec3& targetPos) { setup.targetPos = targetPos; }

    /// Puts it on a layer of its shooter's team, which decides whom its trigger meets.
    void JoinTeamLayer(LayerMaskType layerMaskType);

    MissileSetupActionData Get(Wanted<MissileSetupActionData>) override { return {this, setup}; }
    MissileHitActionData Get(Wanted<MissileHitActionData>) override { return missileHitActionData; }
    ExplodeActionData Get(Wanted<ExplodeActionData>) override;
    AreaOfEffectActionData Get(Wanted<AreaOfEffectActionData>) override;
    AreaOfEffectWallActionData Get(Wanted<AreaOfEffectWallActionData>) override;
    ClusterBombActionData Get(Wanted<ClusterBombActionData>) override;
    DelayActionData Get(Wanted<DelayActionData>) override;

private:
    DESCRIBED(Missile);

    bool IsFlying() const { return shooted && !despawned; }
    Vec3 Position() const { return GetTransform().Position(); }
    float GrowingShot() const;
    void Grow();
    void RaycastCheck();
    void Fire(SubAction* action);

    Ref<MissileCollection> collection;
    bool ignoreObstacle = false; ///< It passes through ground and walls.
    Ref<Feedback> flyFeedback;

    Vec3 currentDirection;
    DamageSourceData sourceData;
    bool shooted = false;
    bool despawned = false;
    Ref<MissileFlyAction> flyAction;
    Ref<SubAction> hitAction;
    Ref<SubAction> shootAction;
    Ref<SubAction> despawnAction;
    Delegate<> onHitAction;
    float _mulScale = 1;
    float _speedScale = 0; ///< How much its size grows in a second.
    Vec3 _lastPosition;
    float _radiusMissile = 0;
    LayerMask enemyLayers;
    LayerMask obstacleLayers;
    MissileSetupData setup;
    MissileHitActionData missileHitActionData; ///< The latest contact.
};

} // namespace Quorvane2::inline Skills
