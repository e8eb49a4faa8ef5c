#pragma once

#include <string>
#include <vector>

#include "game/Actor/Movement/StuckWatch.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/MeleeSkill.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline Skills {

/// Where a dash goes.
enum class DashBehaviour {
    DashToFarCorner,    ///< The corner opposite the aim, `value` from the world's origin on both axes.
    DashToPosition,     ///< `position`.
    RandomAroundTarget, ///< `value` from the aim.
    PassThroughTarget   ///< `passThroughOffset` beyond the player.
};

/// Teleports to its radius from the player, aims while a marker fills, and from the clip's trail event on dashes,
/// hitting what it touches. The shoot event shows the slash.
class AIDashPositionSkill : public Skill {
public:
    static Vec3 MapPosition() { return {}; }

    bool IsStopConditionMet() const override { return stopAnimation.empty() ? stopped : !actor->IsPlayingAnim(); }

    /// Chooses the dash's end anew.
    Vec3 GetDashPosition();

    void OnBeginTracking(int) override { _track = true; }
    void OnStopTracking(int) override { _track = false; }
    void OnBeginTrail(int index) override;
    void OnShoot(int index) override;

protected:
    void OnAttach() override;
    void OnDetach() override;
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

    virtual void OnHit(const Vec3& pos, const Vec3& dir, HitType hitType, IDamageTaker& damageTaker);

private:
    DESCRIBED(AIDashPositionSkill);

    void OnActorDespawn(IActor& owner);
    void SetupCombineDamage(int index);
    void RandomWarpAroundPlayer();
    Vec3 ChooseDashPoint() const;
    void Aim();

    /// Lays a thing that is a metre long from the owner towards `facing`, as long as the dash.
    void LayAlongDash(Transform& thing, const Vec3& facing) const;
    void ShowIndicator(bool shown) const;
    bool HasDashEnded();
    void RunHurtBoxes();

    Ref<PlayerVariable> playerVariable;
    std::string animation;
    std::string stopAnimation; ///< Without one the combo goes on at once.
    float animSpeed = 1;
    Ref<AnimationClip> clip;
    float dashSpeed = 0;
    DashBehaviour dashBehaviour = DashBehaviour::DashToFarCorner;
    Vec3 position;
    float value = 0;
    float passThroughOffset = 0;
    float horizontalOffset = 0; ///< Across the line from the world's origin to the dash's end.
    HurtBoxGroups hurtBoxGroupTemplates;
    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    std::vector<MeleeHitData> hitDatas;
    float extraDamageFrame = 0;
    float hurtBoxResetInterval = -1;
    Ref<MaterialModifyIndicator> indicatorTemplate;
    Ref<ParticleSystem> fxSlash;
    float indicatorDuration = 0;
    float indicatorOffset = 0;
    Ref<Feedback> dashFeedback;
    Ref<Feedback> slashFeedback;
    HitFeedback hitFeedback;

    bool _startDash = false;
    bool stopped = false;
    bool _track = false;
    Vec3 _startDashPosition;
    Vec3 dashPosition;
    StuckWatch stuckWatch;
    float _currentIndicatorVal = 0;
    Lease<MaterialModifyIndicator> _activeIndicator;
    Lease<ParticleSystem> _activeSlashFX; ///< Until it is shown.

    HurtBoxGroups _hurtBoxGroups;
    HurtBoxes _hurtBoxes;
    CombinedDamageData _combinedDamageData;
    float _lastTimeClearHurtBox = 0;
    float _currentFrame = 0;
    float _lastFrame = 0;
};

} // namespace Quorvane2::inline Skills
