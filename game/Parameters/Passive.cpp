/*
 * Binds an effect to an actor and releases it again, with `attached` guarding both directions.
 * Attach stores the flag and the actor before it runs the hooks, so listeners and OnAttach can
 * already use them. Starting the perform routine stops the earlier one first, so two never
 * overlap.
 */
#include "game/Parameters/Passive.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Localization.h"
#include "framework/Core/Ticker.h"
#include "game/Actor/IActor.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(Passive, BaseSO) {
    FIELD(title).Term();
    FIELD(titleBonus);
    FIELD(icon);
    FIELD(desc).Term();
}

std::string Passive::Title() const {
    return Localization::Translate(title) + " " + titleBonus;
}

std::string Passive::GetDesc() const {
    return Localization::Translate(desc);
}

void Passive::Attach(IActor& target) {
    if (attached) return;
    attached = true;
    actor = target;
    ListenEvents();
    OnAttach();
}

void Passive::Detach() {
    if (!attached) return;
    attached = false;
    StopListenEvents();
    OnDetach();
}

DamageSourceData Passive::GetDamageSourceData() const {
    return actor->GetDamageSourceData();
}

void Passive::StartPerformRoutine() {
    StopPerformRoutine();
    performRoutine = ticker->StartRoutine(IEPerform());
}

// The default waits one frame and ends; effects with timed work override it.
Routine Passive::IEPerform() {
    co_await NextFrame();
}

} // namespace Quorvane2::inline ParameterSystem
