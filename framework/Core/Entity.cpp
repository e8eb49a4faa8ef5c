/*
 * Runs the enable and disable sequences that behaviours and assets share, taking a subscription
 * for each tick flag that is set.
 */
#include "framework/Core/Entity.h"

#include "framework/Core/Ticker.h"

namespace Velmora::inline Core {

void Entity::RunEnableSteps() {
    BindVariable();
    ListenEvents();
    // The flags are read again when disabling, so one cleared in between would leave its
    // subscription in the ticker.
    if (earlyTick) ticker->SubEarlyTick(*this);
    if (tick) ticker->SubTick(*this);
    if (lateTick) ticker->SubLateTick(*this);
    if (fixedTick) ticker->SubFixedTick(*this);
    DoEnable();
}

void Entity::RunDisableSteps() {
    // DoDisable goes first, while the variables are still bound and the events still heard.
    DoDisable();
    if (earlyTick) ticker->UnsubEarlyTick(*this);
    if (tick) ticker->UnsubTick(*this);
    if (lateTick) ticker->UnsubLateTick(*this);
    if (fixedTick) ticker->UnsubFixedTick(*this);
    StopListenEvents();
    UnbindVariable();
}

} // namespace Velmora::inline Core
