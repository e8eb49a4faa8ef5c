#pragma once

#include <string>

#include "game/Actor/Enemy/Specifics/AIIllusion.h"
#include "game/Skills/RangedSkill.h"

namespace Quorvane2 {
inline namespace GamePlay {
class RunData;
}
inline namespace Variables {
class RoomVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Skills {

/// At its clip's custom event, rings the player with groups of clones at its range, and swaps places with one of them.
class AIIllusionSummonSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim() && spawn >= spawnCount; }
    void Validate(Validation& check) const override;

    void OnCustomEvent(int index) override;
    void OnBeginTracking(int) override { tracking = true; }
    void OnStopTracking(int) override { tracking = false; }

    /// Where a clone that is wanted at `wanted` stands: on the floor within `reach` metres of it that she can walk to,
    /// or else where the illusion stands, since she may swap places with it and must stay within the hero's reach.
    /// Where there is no navigation mesh at all, it stands where it is wanted.
    static Vec3 CloneSpot(const Vec3& wanted, float reach, const Vec3& illusion);

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;

private:
    DESCRIBED(AIIllusionSummonSkill);

    void SpawnGroups();
    void SpawnEnemy(const Vec3& pos, const Quat& rotation);
    void OnCloneArrived(AIEnemy& clone);
    void SwapWithClone() const;

    std::string animation;
    int spawnCount = 0;
    int spawnGroup = 3; ///< The last group takes the remainder.
    Ref<AIConfig> config;
    Ref<RunData> runData;
    Ref<RoomVariable> curRoom;
    float trackingSpeed = 5;
    bool canTracking = false;
    Ref<Feedback> throwFeedback;

    int spawn = 0; ///< Clones that have arrived.
    bool canSpawn = false;
    bool tracking = false;
    Ref<AIIllusion> _aiIllusion;
};

/// Behaves like a clone for a while: it runs about, or stands and taunts.
class AIIllusionRandomPoseSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return _remainTime <= 0; }

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override { actor->OnSkillEndAttack(); }

private:
    DESCRIBED(AIIllusionRandomPoseSkill);

    std::string chaseAnim;
    std::string teaseAnim;
    float duration = 0;
    float maxDistance = 3;
    Ref<Feedback> teaseFeedback;

    float _remainTime = 0;
};

/// A shot that every living clone joins, with its own combo.
class AIIllusionRangedSkill : public RangedSkill {
protected:
    void PrepareSkill() override;
};

} // namespace Quorvane2::inline Skills
