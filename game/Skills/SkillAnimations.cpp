#include "game/Skills/SkillAnimations.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Content/Validation.h"
#include "engine/Reflection/TypeInfo.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Skills {

namespace {

/// Walks records and lists, and the skills that a skill holds, gathering the text of fields that name a state.
class StateGatherer {
public:
    void VisitSkill(const Skill& skill) {
        if (!visited.insert(&skill).second) return;
        VisitFields(TypeOf(skill), dynamic_cast<const void*>(&skill));
    }

    std::vector<std::string> states;

private:
    void VisitFields(const TypeInfo& type, const void* instance) {
        type.ForEachField(const_cast<void*>(instance), [&](const FieldInfo& field, void* value) {
            VisitValue(*field.type, value, field.animatorState);
        });
    }

    void VisitValue(const ValueType& type, void* value, bool namesState) {
        switch (type.kind) {
        case ValueKind::String: {
            const auto& text = *static_cast<const std::string*>(value);
            if (namesState && !text.empty() && std::ranges::count(states, text) == 0) states.push_back(text);
            break;
        }
        case ValueKind::List:
        case ValueKind::Optional:
            for (std::size_t index = 0; index < type.size(value); ++index)
                VisitValue(type.element(), type.at(value, index), namesState);
            break;
        case ValueKind::Record:
            if (const TypeInfo* described = Types::Find(*type.cppType)) VisitFields(*described, value);
            break;
        case ValueKind::Reference:
            if (const auto* inner = dynamic_cast<const Skill*>(type.getObject(value))) VisitSkill(*inner);
            break;
        default: break;
        }
    }

    std::set<const Skill*> visited;
};

} // namespace

const AnimatorController* AnimatorControllerOf(const Component* actor) {
    const Animator* animator = actor ? actor->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
    return animator ? animator->Controller().Get() : nullptr;
}

std::vector<std::string> AnimatorStatesOf(const Skill& skill) {
    StateGatherer gatherer;
    gatherer.VisitSkill(skill);
    return std::move(gatherer.states);
}

void RequireAnimatorStates(const Skill& skill, const AnimatorController& controller, Validation& check,
                           std::string_view field) {
    for (const std::string& state : AnimatorStatesOf(skill)) {
        if (controller.FindState(state)) continue;
        check.Fail(field, fmt::format("{} plays '{}', a state that the animator controller {} does not have",
                                      skill.ContentName(), state, controller.ContentName()));
    }
}

} // namespace Quorvane2::inline Skills
