#pragma once

#include "framework/Sequences/LoadPhase.h"

namespace Velmora::inline Notifications {
class AndroidNotificationManager;
}

namespace Velmora::inline Sequences {

/// Replaces the reminders of the last sitting, once the player has settled whether to have them.
class SetNotificationsPhase : public LoadPhaseBase {
public:
    void Load() override;

private:
    DESCRIBED(SetNotificationsPhase);

    Ref<AndroidNotificationManager> androidNotification;
};

} // namespace Velmora::inline Sequences
