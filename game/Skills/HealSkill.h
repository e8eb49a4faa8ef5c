#pragma once

#include "game/Skills/Skill.h"
#include "game/SubActions/HealAction.h"

namespace Quorvane2::inline Skills {

/// Heals inside an attack window of one frame. All its copies share the one heal action, and so its interval.
class HealSkill : public Skill, public ISubActionDataProvider<HealActionData> {
public:
    using Skill::Get;
    HealActionData Get(Wanted<HealActionData>) override { return {actor, -1}; }

    bool IsStopConditionMet() const override { return _isStop; }

protected:
    void PrepareSkill() override { _isStop = false; }
    Routine IEPerform() override;

private:
    DESCRIBED(HealSkill);

    Ref<HealAction> healAction;
    bool _isStop = false;
};

} // namespace Quorvane2::inline Skills
