#pragma once

#include <string>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Scene/Routine.h"
#include "framework/Notifications/NotificationService.h"
#include "framework/Sequences/LoadPhase.h"
#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline Notifications {

/// One reminder's text. `title` and `text` are terms.
struct NotificationStatement {
    std::string id;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int interval = 0; ///< Seconds: the step between reminders that use it.
};

/// Whether reminders are wanted, saved; and, once a start-up, the work of replacing them: it asks for permission,
/// cancels what it scheduled before and schedules `preScheduleTime` reminders anew. A refusal turns them off for good.
class AndroidNotificationManager : public BaseVariable<bool>, public Sequences::ILoadPhase {
public:
    int Workload() const override { return 1; }
    void Load() override;

    /// Reports the one unit of work, then the completion.
    void TriggerCompleted();

    /// Draws the statements. It is its own, so that no roll of the game shifts.
    RandomSource& Dice() { return dice; }

    void OnPermissionGranted() { ScheduleInternal(); }
    void OnPermissionDenied();
    void OnPermissionDeniedAndDontAskAgain();

private:
    DESCRIBED(AndroidNotificationManager);

    Routine RequestAuthorization();
    void ScheduleInternal();

    std::string channelId;
    std::string channelName;
    std::string channelDescription;
    int preScheduleTime = 0;
    std::vector<NotificationStatement> statements;
    Ref<NotificationService> service;

    RandomSource dice;
};

/// For a platform that this build does not have: it completes at once and schedules nothing.
class IOSNotificationManager : public BaseSO, public Sequences::ILoadPhase {
public:
    int Workload() const override { return 1; }
    void Load() override { TriggerCompleted(); }

    void TriggerCompleted() {
        OnProgressChanged(1);
        OnCompleted();
    }

private:
    DESCRIBED(IOSNotificationManager);

    std::string categoryIdentifier;
    std::string threadIdentifier;
    int preScheduleTime = 0;
    std::vector<NotificationStatement> statements;
};

} // namespace Velmora::inline Notifications
