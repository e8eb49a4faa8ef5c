#pragma once

#include "framework/Events/BaseEvent.h"
#include "game/Actor/IActor.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Events {

/// The actor whose roll begins or ends.
struct DashData {
    Ref<IActor> actor;
};

/// A skill of the hero's that has just stopped.
struct UsingSkillData {
    Ref<Skill> skill;
};

class DashEvent : public BaseEvent<DashData> {};
class UsingSkillEvent : public BaseEvent<UsingSkillData> {};

} // namespace Quorvane2::inline Events
