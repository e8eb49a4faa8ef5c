#include "game/Skills/SkillAnimations.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Content/Validation.h"
#include "engine/Reflection/TypeInfo.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Skills {

namespace {

/// Walks the fields of a described object through its records, lists and optionals, and tells of each text that
/// names a state, by its path among the fields ("stages/1/clip"), and of each skill that it refers to.
struct FieldWalker {
    std::function<void(const std::string& path, const std::string& state)> onState;
    std::function<void(const Skill& skill)> onSkill;

    void Walk(const TypeInfo& type, const void* instance, const std::string& prefix = {}) const {
        type.ForEachField(const_cast<void*>(instance), [&](const FieldInfo& field, void* value) {
            Visit(*field.type, value, field.animatorState, prefix + std::string(field.name));
        });
    }

private:
    void Visit(const ValueType& type, void* value, bool namesState, const std::string& path) const {
        switch (type.kind) {
        case ValueKind::String: {
            const auto& text = *static_cast<const std::string*>(value);
            if (namesState && !text.empty()) onState(path, text);
            break;
        }
        case ValueKind::List:
            for (std::size_t index = 0; index < type.size(value); ++index)
                Visit(type.element(), type.at(value, index), namesState, fmt::format("{}/{}", path, index));
            break;
        case ValueKind::Optional:
            if (type.size(value) > 0) Visit(type.element(), type.at(value, 0), namesState, path);
            break;
        case ValueKind::Record:
            if (const TypeInfo* described = Types::Find(*type.cppType)) Walk(*described, value, path + "/");
            break;
        case ValueKind::Reference:
            if (const auto* skill = dynamic_cast<const Skill*>(type.getObject(value))) onSkill(*skill);
            break;
        default: break;
        }
    }
};

/// A field that names a state, of `skill` or of a skill that it holds.
struct StateField {
    const Skill* skill = nullptr;
    std::string field;
    std::string state;
};

std::vector<StateField> StatesOf(const Skill& skill) {
    std::vector<StateField> states;
    std::set<const Skill*> visited;
    std::function<void(const Skill&)> visit = [&](const Skill& each) {
        if (!visited.insert(&each).second) return;
        const FieldWalker walker{
            .onState = [&](const std::string& path,
                           const std::string& state) { states.push_back({&each, path, state}); },
            .onSkill = visit,
        };
        walker.Walk(TypeOf(each), dynamic_cast<const void*>(&each));
    };
    visit(skill);
    return states;
}

/// The clip that a skill times its hits and events by, where it names one beside the state it plays.
const AnimationClip* OwnClipOf(const Skill& skill) {
    const AnimationClip* clip = nullptr;
    TypeOf(skill).ForEachField(const_cast<void*>(dynamic_cast<const void*>(&skill)),
                               [&](const FieldInfo& field, void* value) {
                                   if (field.name != "clip" || field.type->kind != ValueKind::Reference) return;
                                   clip = dynamic_cast<const AnimationClip*>(field.type->getObject(value));
                               });
    return clip;
}

/// A skill that plays a state and times itself by a clip of its own must name the clip that the state plays there,
/// or its hits and events fall at the moments of another swing.
void RequireTheStatesClip(const Skill& skill, const StateField& named, const AnimatorState& state,
                          const AnimatorController& controller, Validation& check, std::string_view field,
                          const std::string& context) {
    const AnimationClip* own = named.field == "animation" ? OwnClipOf(skill) : nullptr;
    if (!own || !state.clip || state.clip.Get() == own) return;
    check.FailOnce(check.PlaceOf(skill, "clip", field),
                   fmt::format("clip {} is not the clip {} that the state '{}' plays in the animator controller {}",
                               own->ContentName(), state.clip->ContentName(), named.state, controller.ContentName()),
                   context);
}

} // namespace

const AnimatorController* AnimatorControllerOf(const Component* actor) {
    const Animator* animator = actor ? actor->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
    return animator ? animator->Controller().Get() : nullptr;
}

std::vector<const Skill*> SkillsOn(const SceneObject& figure) {
    std::vector<const Skill*> skills;
    const FieldWalker walker{
        .onState = [](const std::string&, const std::string&) {},
        .onSkill =
            [&](const Skill& skill) {
                if (std::ranges::count(skills, &skill) == 0) skills.push_back(&skill);
            },
    };
    for (const Component* component : figure.GetComponentsInChildren<Component>(Inactive::Include))
        walker.Walk(TypeOf(*component), dynamic_cast<const void*>(component));
    return skills;
}

void RequireAnimatorStates(const Skill& skill, const AnimatorController& controller, Validation& check,
                           std::string_view field, const std::string& carrier) {
    const std::string context =
        carrier.empty() ? fmt::format("which {} gives this skill", check.PlaceOf(field).ToString()) : carrier;
    for (const StateField& named : StatesOf(skill)) {
        if (const auto* found = controller.FindState(named.state)) {
            RequireTheStatesClip(*named.skill, named, found->second, controller, check, field, context);
            continue;
        }
        check.FailOnce(
            check.PlaceOf(*named.skill, named.field, field),
            fmt::format("'{}' is not a state of the animator controller {}", named.state, controller.ContentName()),
            context);
    }
}

} // namespace Quorvane2::inline Skills
