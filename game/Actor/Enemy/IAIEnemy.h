#pragma once

#include "game/Actor/ActorType.h"
#include "game/Actor/Enemy/EnemyStat.h"
#include "game/Combat/DamageData.h"
#include "game/Combat/StaffMarks.h"

namespace Quorvane2::inline Actors {

/// An enemy as rooms, missions and skills see it.
class IAIEnemy {
public:
    virtual ActorType Type() const = 0;
    virtual ExtraType GetExtraType() const = 0;
    virtual bool IsDying() const = 0;
    virtual bool Alive() const = 0;
    virtual void SetPhase(int newPhase) = 0;

    /// Each replaces the one that is running.
    virtual void Buff(const EnemyBuff& buff) = 0;
    virtual void DeBuffDamageTaken(const DeBuffEnemyTakenDamage& deBuff) = 0;

    virtual bool IgnoreDamage() const = 0;
    virtual void Despawn(const Vec3& position) = 0;

    /// Leaves at once, without dying.
    virtual void StopPreview() = 0;
    virtual void InstantDead(const CombinedDamageForceData& damageForce) = 0;
    virtual HitType TakeDamage(const CombinedDamageData& combinedDamage) = 0;
    virtual void OnBossDie() = 0;

protected:
    ~IAIEnemy() = default;
};

} // namespace Quorvane2::inline Actors
