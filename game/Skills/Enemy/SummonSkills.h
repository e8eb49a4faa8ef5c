#pragma once

#include <string>

#include "game/Actor/Enemy/Specifics/BossKinds.h"
#include "game/Skills/Skill.h"

namespace Quorvane2 {
inline namespace GamePlay {
class RunData;
}
inline namespace Variables {
class RoomVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Skills {

/// At each shoot event, brings an enemy to one of the evoker's summon points. It joins the evoker's zone.
class SummonAISkill : public Skill {
public:
    void Validate(Validation& check) const override;

    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    void OnBeginTracking(int) override { tracking = true; }
    void OnStopTracking(int) override { tracking = false; }
    void OnShoot(int index) override;

protected:
    void PrepareSkill() override { tracking = true; }
    Routine IEPerform() override;

    /// Throws for any other owner.
    AIEvoker& Evoker() const;
    virtual int SummonZoneIndex() const { return Evoker().ZoneIndex(); }

private:
    DESCRIBED(SummonAISkill);

    void SpawnEnemy(const Vec3& pos, const Quat& rotation) const;

    std::string animation;
    Ref<AIConfig> config;
    Ref<RunData> runData;
    Ref<RoomVariable> curRoom;
    float trackingSpeed = 5;
    Ref<Feedback> throwFeedback;

    bool tracking = false;
};

/// Lights the evoker's lantern first. What it summons belongs to no zone.
class EvokerSummonSkill : public SummonAISkill {
public:
    void OnPrepareShoot(int index) override;

protected:
    int SummonZoneIndex() const override { return -1; }
};

} // namespace Quorvane2::inline Skills
