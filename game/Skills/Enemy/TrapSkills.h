#pragma once

#include <string>
#include <vector>

#include "game/Combat/TeamConfig.h"
#include "game/Skills/HurtBox/HurtBox.h"
#include "game/Skills/MeleeSkill.h"

namespace Quorvane2::inline Animators {
class AnimatorEventListener;
}

namespace Quorvane2::inline Skills {

/// Lives by its own clip: it strikes at the begin-attack event, and is destroyed at the end-attack event.
class EvokerTrap : public BaseMono {
public:
    void CleanUp() override;

    /// Arms it. It may outlive its owner.
    void SetOwner(IActor& newOwner);
    void SetLayer(LayerMaskType damageLayer) { _damageLayer = damageLayer; }
    void SetCombinedDamageData(const CombinedDamageData& data) { _combinedDamageData = data; }

    void OnDealDamage();
    void OnEnd();

private:
    DESCRIBED(EvokerTrap);

    HurtBoxes hurtBoxes;
    Ref<SceneObject> hitFX; ///< Switched on as it strikes.
    Ref<Feedback> trapTriggerFeedback;

    LayerMaskType _damageLayer = LayerMaskType::DamageLayer;
    CombinedDamageData _combinedDamageData;
    Ref<IActor> owner;
    Ref<AnimatorEventListener> _eventListener;
};

/// A cast that lays traps at its shoot events.
class BaseTrapSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    void OnBeginTracking(int index) override;
    void OnStopTracking(int index) override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void LayTrap(const Vec3& position) const;

    Vec3 offsetPosition; ///< Shifts a line of traps, but not a ring.

private:
    DESCRIBED(BaseTrapSkill);

    void SetupCombineDamage(int index);
    void ReadAim();

    std::string animation;
    bool animFade = true;
    Ref<EvokerTrap> trapTemplate;
    LayerMaskType damageLayer = LayerMaskType::DamageLayer;
    std::vector<MeleeHitData> hitsData; ///< The first gives the traps' damage.
    float trackingSpeed = 0;
    Ref<Feedback> startFeedback;

    bool tracking = false;
    Vec3 aimDir;
    Vec3 aimPos;
    MeleeHitData _hitData;
    CombinedDamageData _combinedDamageData;
};

/// A line ahead of the caster: each shoot event lays one trap, as many gaps out as its index.
class EvokerTrapSkill : public BaseTrapSkill {
public:
    void OnShoot(int index) override;

private:
    DESCRIBED(EvokerTrapSkill);

    float trapGap = 0;
};

/// Each shoot event lays a ring around the caster, the wider the higher its index.
class EvokerTrapAroundSkill : public BaseTrapSkill {
public:
    void OnShoot(int index) override;

private:
    DESCRIBED(EvokerTrapAroundSkill);

    int numberOfTraps = 0; ///< In each ring.
    float roundOffset = 0; ///< Metres from one ring to the next.
};

} // namespace Quorvane2::inline Skills
