#pragma once

#include <string>
#include <vector>

#include "game/Skills/Skill.h"

namespace Testing {

/// A skill that only plays the animator state `clip`, if it has one, and notes what happens to it.
class ProbeSkill : public Quorvane2::Skill {
public:
    std::string clip;
    Quorvane2::DamageConfig damageConfig; ///< Only for content to be checked.
    std::vector<std::string> log;
    bool allyAimed = false;

    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }
    bool AllyAimed() const override { return allyAimed; }
    void SetupAllyAimed(bool value) override { allyAimed = value; }
    void OnBeginHit(int) override { log.push_back("hit"); }
    void OnEndAttack() override { log.push_back("end"); }
    void OnRollCancel() override { log.push_back("cancel"); }
    void OnPerformingUseSkill() override { log.push_back("again"); }

protected:
    Engine::Routine IEPerform() override;
    void DoStop() override { log.push_back("stop"); }
};

} // namespace Testing
