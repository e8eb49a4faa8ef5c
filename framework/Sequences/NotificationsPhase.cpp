/*
 * Lets the Android notification manager do the work, with `LoadThrough` passing its progress and
 * completion on to the loader.
 */
#include "framework/Sequences/NotificationsPhase.h"

#include "engine/Reflection/Describe.h"
#include "framework/Notifications/AndroidNotificationManager.h"

namespace Velmora::inline Sequences {

ENGINE_TYPE(SetNotificationsPhase, LoadPhaseBase) {
    FIELD(androidNotification).Required();
}

void SetNotificationsPhase::Load() {
    LoadThrough(*androidNotification);
}

} // namespace Velmora::inline Sequences
