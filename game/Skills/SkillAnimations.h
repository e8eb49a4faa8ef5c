#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AnimatorController;
class Component;
class Validation;
} // namespace Engine

namespace Quorvane2::inline Skills {

class Skill;

/// The controller of the animator on the object of `actor` or below it; null without one, or without an actor.
const Engine::AnimatorController* AnimatorControllerOf(const Engine::Component* actor);

/// The states that `skill`, and the skills it holds, have the animator play.
std::vector<std::string> AnimatorStatesOf(const Skill& skill);

/// Reports at `field` each of those states that `controller`, that of whoever carries the skill, lacks.
void RequireAnimatorStates(const Skill& skill, const Engine::AnimatorController& controller, Engine::Validation& check,
                           std::string_view field);

} // namespace Quorvane2::inline Skills
