/*
 * Decides when an enemy may use a combo or a special skill, and makes the copies it works on. A
 * condition takes one measurement from the enemy and passes it to the overload for numbers or for
 * booleans, which applies the operator. The wrapper joins its conditions with a logical and.
 * Copying a combo also sets its cooldown clock and its force-play flag, so a combo that was not
 * made by CreateCopy has neither prepared.
 */
#include "game/Actor/Enemy/SkillCombo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Skills/Enemy/ILeadInSkill.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

using SkillCondition = SkillWrapperCondition::Condition;

ENGINE_ENUM(SkillCondition::Type, HpRatio, EnemyDistance, SkillCondition1, Phase, Difficulty, Mutant, SkillCondition2,
            EnemyStun);
ENGINE_ENUM(SkillCondition::Operator, GreaterOrEqual, Lesser, EqualInt, True, False);
ENGINE_ENUM(SpecialSkillId, Retreat, Revive, AfterDie, PrepareDie, AfterSpawn, Wakeup);

ENGINE_TYPE(SkillCondition) {
    FIELD(type);
    FIELD(operatorCondition);
    FIELD(value);
}

ENGINE_TYPE(SkillWrapperCondition) {
    FIELD(use);
    FIELD(conditions);
    type.Shorthand("conditions");
}

ENGINE_TYPE(SkillCombo, Object) {
    FIELD(skillName);
    FIELD(weight);
    FIELD(initialCooldown).AtLeast(0);
    FIELD(cooldown).AtLeast(0);
    FIELD(condition);
    FIELD(skills);
}

ENGINE_TYPE(SpecialSkill) {
    FIELD(id);
    FIELD(condition);
    FIELD(skill).Required();
}

bool SkillCondition::IsMatch(const AIEnemy& aiEnemy) const {
    switch (type) {
    case Type::HpRatio: return IsMatch(aiEnemy.HpRatio());
    case Type::EnemyDistance: return IsMatch(aiEnemy.GetEnemyDistance());
    case Type::SkillCondition1: return IsMatch(aiEnemy.GetCustomSkillCondition(1));
    case Type::SkillCondition2: return IsMatch(aiEnemy.GetCustomSkillCondition(2));
    case Type::Phase: return IsMatch(static_cast<float>(aiEnemy.GetPhase()));
    case Type::Difficulty: return IsMatch(static_cast<float>(aiEnemy.GetEnemyStat().difficulty));
    // The flag becomes 1 or 0, so EqualInt with a value of 1 asks for a mutant and with 0 for any
    // other enemy.
    case Type::Mutant: return IsMatch(aiEnemy.GetEnemyStat().isMutant ? 1.0f : 0.0f);
    // Without an aimed enemy this fails for the operator False as well: "not stunned" still needs
    // a target.
    case Type::EnemyStun: return aiEnemy.AimedEnemy() && IsMatch(aiEnemy.IsEnemyStunned());
    }
    throw std::out_of_range("type");
}

bool SkillCondition::IsMatch(float measured) const {
    switch (operatorCondition) {
    case Operator::GreaterOrEqual: return measured >= value;
    case Operator::Lesser: return measured < value;
    // Both sides are rounded, so a measured 1.8 equals a value of 2.
    case Operator::EqualInt: return RoundToInt(measured) == RoundToInt(value);
    // True and False end up here when paired with a numeric type, a pairing that Validate rejects.
    default: throw std::out_of_range("operatorCondition");
    }
}

bool SkillCondition::IsMatch(bool measured) const {
    // A comparison operator gives false here for either measurement, where the numeric overload
    // throws for a wrong operator.
    return operatorCondition == (measured ? Operator::True : Operator::False);
}

bool SkillCondition::IsForcePlayWhenMatch() const {
    return (type == Type::Phase && operatorCondition == Operator::GreaterOrEqual) ||
           (type == Type::HpRatio && operatorCondition == Operator::Lesser);
}

void SkillCondition::Validate(Validation& check) const {
    const bool isBoolean = operatorCondition == Operator::True || operatorCondition == Operator::False;
    // Comparing the two booleans covers both directions: EnemyStun with Lesser fails, and so does
    // Phase with True.
    check.Require(isBoolean == (type == Type::EnemyStun), "operatorCondition",
                  "must be True or False for EnemyStun, and a comparison for every other type");
}

bool SkillWrapperCondition::IsMatchCondition(const AIEnemy& aiEnemy) const {
    // An empty list holds, because all_of is true for no elements, so a combo without conditions
    // is limited only by `use`.
    return use && std::ranges::all_of(conditions, [&](const Condition& each) { return each.IsMatch(aiEnemy); });
}

bool SkillWrapperCondition::IsForcePlayWhenMatch() const {
    // One such condition marks the whole wrapper, though IsMatchCondition still needs all of them
    // to hold.
    return std::ranges::any_of(conditions, &Condition::IsForcePlayWhenMatch);
}

float SkillWrapperCondition::GetConditionValue(int index) const {
    return index < std::ssize(conditions) ? conditions.at(index).value : 0;
}

SkillCombo::SkillCombo(std::vector<Ref<Skill>> inOrder) : skills(std::move(inOrder)) {}

Ref<SkillCombo> SkillCombo::CreateCopy() const {
    Ref<SkillCombo> copy = New<SkillCombo>();
    copy->skillName = skillName;
    copy->weight = weight;
    copy->cooldown = cooldown;
    copy->condition = condition.CreateCopy();
    for (const Ref<Skill>& skill : skills) copy->skills.push_back(skill->CreateCopy<Skill>());
    // Starts the clock part of the way: a cooldown of 10 with an initialCooldown of 3 gives 7, so
    // 3 seconds remain. An initialCooldown of 12 gives -2, and the wait is the full 12.
    copy->elapsed = cooldown - initialCooldown;
    copy->isForcePlayWhenConditionMatch = condition.IsForcePlayWhenMatch();
    return copy;
}

void SkillCombo::Attach(IActor& actor) const {
    for (const Ref<Skill>& skill : skills) skill->Attach(&actor);
}

void SkillCombo::Detach() const {
    for (const Ref<Skill>& skill : skills) skill->Detach();
}

void SkillCombo::UpdateCooldown(float deltaTime) {
    // Counting stops once the combo is ready, so elapsed passes cooldown by less than one step.
    if (elapsed < cooldown) elapsed += deltaTime;
}

void SkillCombo::Validate(Validation& check) const {
    check.Require(weight > 0, "weight", "must be above 0");
    const bool allSet = std::ranges::all_of(skills, [](const Ref<Skill>& skill) { return skill != nullptr; });
    check.Require(!skills.empty() && allSet, "skills", "must hold at least one skill, and no empty place");
    // The check below reads the last skill, which needs a list that is not empty and a place that
    // is set.
    if (skills.empty() || !allSet) return;
    check.Require(!skills.back().As<ILeadInSkill>(), "skills",
                  "must not end with a chase or a retreat, which never stop");
}

SpecialSkill SpecialSkill::CreateCopy() const {
    return {id, condition.CreateCopy(), skill->CreateCopy<Skill>()};
}

void SpecialSkill::Attach(IActor& actor) const {
    skill->Attach(&actor);
}

void SpecialSkill::Detach() const {
    skill->Detach();
}

} // namespace Quorvane2::inline Actors
