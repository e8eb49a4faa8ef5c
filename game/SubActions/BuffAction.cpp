/*
 * Gives an actor a list of buffs and takes them back after a while or on detaching; the actor of
 * the latest trigger is kept, because removal is not told whom to clean.
 */
#include "game/SubActions/BuffAction.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(BuffAction, SubAction) {
    FIELD(buffs);
    FIELD(duration);
    FIELD(buffFeedback);
}

void BuffAction::OnCopiedFrom(const BaseSO&) {
    // Copies must not share buff objects with their source, so each entry is replaced by its own
    // copy.
    for (Ref<BuffData>& buff : buffs) buff = buff->CreateCopy();
}

void BuffAction::Trigger(Object&, IActor* actor) {
    if (!actor) return;
    _actor = actor;
    for (const Ref<BuffData>& buff : buffs) actor->AddBuff(*buff);
    if (duration > 0) StartPerformRoutine();
    PlayIfSet(buffFeedback);
}

Routine BuffAction::IEPerform() {
    co_await WaitSeconds(duration);
    StopBuffs();
}

void BuffAction::Detach(Object&) {
    StopPerformRoutine();
    StopBuffs();
}

void BuffAction::StopBuffs() {
    if (!_actor) return;
    for (const Ref<BuffData>& buff : buffs) _actor->RemoveBuff(*buff);
}

} // namespace Quorvane2::inline SubActions
