#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AnimatorController;
class Component;
class SceneObject;
class Validation;
} // namespace Engine

namespace Quorvane2::inline Skills {

class Skill;

/// The controller of the animator on the object of `actor` or below it; null without one, or without an actor.
const Engine::AnimatorController* AnimatorControllerOf(const Engine::Component* actor);

/// The skills that the components of `figure`, and of its children, hold.
std::vector<const Skill*> SkillsOn(const Engine::SceneObject& figure);

/// Reports each state that `skill`, or a skill that it holds, has the animator play and `controller` lacks, at the
/// line that names the state. `carrier` says how the skill meets the controller, "which enemies/witch.yaml:12 gives
/// this skill" when left empty; `field` is where this entry gives the skill.
void RequireAnimatorStates(const Skill& skill, const Engine::AnimatorController& controller, Engine::Validation& check,
                           std::string_view field, const std::string& carrier = {});

} // namespace Quorvane2::inline Skills
