#pragma once

#include "framework/Events/BaseEvent.h"
#include "framework/Events/BaseEventListener.h"
#include "game/Data/Talents.h"

namespace Quorvane2::inline UI {

/// The talent chosen on the talent screen. The empty record means none.
struct ChooseTalentEventData {
    Ref<ClassSkillGroup> classSkillGroup;
    int index = 0; ///< Within its tier.
    Ref<ClassSkillTalent> talent;
};

class ChooseTalentEvent : public BaseEvent<ChooseTalentEventData> {};
class ChooseTalentEventListener : public BaseEventListener<ChooseTalentEvent> {};
using ChooseTalentEventResponse = BaseEventResponse<ChooseTalentEventData>;

} // namespace Quorvane2::inline UI
