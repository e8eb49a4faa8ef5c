#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Reflection/Described.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {
class Skill;
}

namespace Quorvane2::inline Actors {

class AIEnemy;
class IActor;

/// When an enemy may use a combo or a special skill.
struct SkillWrapperCondition {
    struct Condition {
        enum class Type {
            HpRatio,
            EnemyDistance,
            SkillCondition1,
            Phase,
            Difficulty,
            Mutant,
            SkillCondition2,
            EnemyStun
        };

        /// `True` and `False` go with `EnemyStun`, the others with the numbers.
        enum class Operator { GreaterOrEqual, Lesser, EqualInt, True, False };

        Type type = Type::HpRatio;
        Operator operatorCondition = Operator::GreaterOrEqual;
        float value = 0;

        bool IsMatch(const AIEnemy& aiEnemy) const;
        bool IsMatch(float measured) const;
        bool IsMatch(bool measured) const;

        /// Reaching a phase and falling below a share of hit points are turning points of a fight.
        bool IsForcePlayWhenMatch() const;

        void Validate(Validation& check) const;
    };

    bool use = true; ///< Off, it never holds.
    std::vector<Condition> conditions;

    /// Whether all the conditions hold.
    bool IsMatchCondition(const AIEnemy& aiEnemy) const;
    bool IsForcePlayWhenMatch() const;

    /// 0 past the end.
    float GetConditionValue(int index) const;
    SkillWrapperCondition CreateCopy() const { return *this; }
};

/// Skills that an enemy plays one after another, as one attack. Each enemy works on copies.
class SkillCombo : public Object {
public:
    SkillCombo() = default;
    explicit SkillCombo(std::vector<Ref<Skill>> inOrder);

    /// With copies of the skills, and `initialCooldown` to wait.
    Ref<SkillCombo> CreateCopy() const;
    void Attach(IActor& actor) const;
    void Detach() const;

    const std::string& SkillName() const { return skillName; }
    int Weight() const { return weight; }
    const SkillWrapperCondition& Condition() const { return condition; }
    const std::vector<Ref<Skill>>& Skills() const { return skills; }

    float Cooldown() const { return cooldown; }
    bool Available() const { return cooldown == 0 || elapsed >= cooldown; }
    void UpdateCooldown(float deltaTime);
    void ResetCooldown() { elapsed = 0; }

    /// It wins the next choice in which its condition holds, whatever its cooldown.
    bool IsForcePlayWhenConditionMatch() const { return isForcePlayWhenConditionMatch; }
    void SetIsForcePlayWhenConditionMatch(bool value) { isForcePlayWhenConditionMatch = value; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(SkillCombo);

    std::string skillName;
    int weight = 1;
    float initialCooldown = 0; ///< Has no effect without a `cooldown`.
    float cooldown = 0;
    SkillWrapperCondition condition;
    std::vector<Ref<Skill>> skills;

    float elapsed = 0;
    bool isForcePlayWhenConditionMatch = false;
};

/// The moments of an enemy's life. The states ask only for `AfterSpawn`.
enum class SpecialSkillId { Retreat, Revive, AfterDie, PrepareDie, AfterSpawn, Wakeup };

/// A skill that is bound to such a moment.
struct SpecialSkill {
    SpecialSkillId id = SpecialSkillId::Retreat;
    SkillWrapperCondition condition;
    Ref<Skill> skill;

    SpecialSkill CreateCopy() const;
    void Attach(IActor& actor) const;
    void Detach() const;
};

using SpecialSkills = std::map<SpecialSkillId, std::vector<SpecialSkill>>;

} // namespace Quorvane2::inline Actors
