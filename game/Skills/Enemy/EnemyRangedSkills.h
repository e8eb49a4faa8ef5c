#pragma once

#include <vector>

#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/RangedChargeSkills.h"

namespace Quorvane2::inline Skills {

/// A charged shot that is announced on the ground, and whose aim freezes some time before it is fired.
class WarnedChargeSkill : public RangedAutoChargeSkill {
public:
    void OnShoot(int index) override;

protected:
    WarnedChargeSkill() = default;

    void OnAttach() override;
    void OnDetach() override;
    void DoStop() override;

    void CancelTrackAfter(float seconds);

    /// Spawns more as they are needed.
    MaterialModifyIndicator& Marker(int index);
    bool HasMarkers() const { return !_activeIndicators.empty(); }

private:
    void OnActorDespawn(IActor& owner);
    void DespawnMarkers();
    Routine IEDelayCancelTrack(float seconds);

    std::vector<Lease<MaterialModifyIndicator>> _activeIndicators;
    RoutineHandle cancelTrackRoutine;
};

/// A fan of pellets, whose marker fills while it charges.
class RangedEnemyShotgunSkill : public WarnedChargeSkill {
public:
    /// Of the whole fan, in degrees.
    float Angle() const { return spreadAngleStep * static_cast<float>(spreadCount - 1); }

    void OnPrepareShoot(int index) override;

protected:
    void PrepareSkill() override;
    void UpdateIndicator(const Vec3& dir) override;

private:
    DESCRIBED(RangedEnemyShotgunSkill);

    float delayCancelTrack = 0; ///< Seconds from the start of the charge.
};

/// A bouncing shot that shows its path. The markers are a metre long and centred.
class TwinRatsShootSkill : public WarnedChargeSkill {
public:
    void OnShoot(int index) override;

protected:
    void PrepareSkill() override;
    void UpdateIndicator(const Vec3& dir) override;

private:
    DESCRIBED(TwinRatsShootSkill);

    int bounceCount = 0;       ///< Stretches of the path that are shown, however often the missile bounces.
    float cancelTrackTime = 0; ///< Seconds from the start of the use.
};

/// A shot that lasts until its missile is gone. The combo goes on only if the target is staggered by then.
class SpiderRangedSkill : public RangedSkill {
public:
    bool IsStopConditionMet() const override { return _isStop; }

protected:
    void PrepareSkill() override;
    void AfterDespawnMissileAction() override;

private:
    bool _isStop = false;
};

} // namespace Quorvane2::inline Skills
