#pragma once

#include <vector>

#include "framework/Feedbacks/Feedback.h"
#include "game/Skills/Skill.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline Skills {

/// Fires its sub-actions at once and then ends by itself: the heal, and the base of the artifacts' skills.
class QuickActionSkill : public Skill,
                         public ISubActionDataProvider<RangedAttackActionData>,
                         public ISubActionDataProvider<HealActionData> {
public:
    using Skill::Get;
    RangedAttackActionData Get(Wanted<RangedAttackActionData>) override;
    HealActionData Get(Wanted<HealActionData>) override { return {actor, -1}; }

    bool IsStopConditionMet() const override { return false; }

    /// Whether the hero uses it beside the current skill. One that needs a clip's events has to be the current skill.
    virtual bool RunsBesideCurrentSkill() const { return true; }

    /// For the timers of subclasses. The skill's own wait is the plain `duration`.
    virtual float Duration() const { return DurationBonusFlat() + duration * (1 + DurationBonus()); }
    virtual float DurationBonus() const { return OwnerValue(durationBonus); }
    float DurationBonusFlat() const { return OwnerValue(durationBonusFlat); }

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    void OnAttach() override;
    void OnDetach() override;
    Routine IEPerform() override;
    void StopQuickActionSkill() override;

    bool stopAfterUse = true;
    float duration = -1; ///< Seconds before it stops itself.
    std::vector<Ref<SubAction>> actions;
    Ref<Feedback> feedback;
    Ref<Feedback> stopFeedback;

private:
    DESCRIBED(QuickActionSkill);

    ParameterSelector durationBonus;
    ParameterSelector durationBonusFlat;
};

} // namespace Quorvane2::inline Skills
