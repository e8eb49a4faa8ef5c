/*
 * Replaces earlier reminders with new ones during loading, once the player's permission is known.
 * Load starts a routine that polls the request and ends in scheduling, in a refusal or in neither,
 * and each of these ends reports completion. The saved flag decides whether the question is asked
 * at all.
 */
#include "framework/Notifications/AndroidNotificationManager.h"

#include "engine/Core/Device.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "framework/Core/Ticker.h"

namespace Velmora::inline Notifications {

ENGINE_TYPE(NotificationStatement) {
    FIELD(id);
    FIELD(title).Term();
    FIELD(text).Term();
    FIELD(smallIcon);
    FIELD(largeIcon);
    FIELD(interval).AtLeast(0);
}

ENGINE_TYPE(AndroidNotificationManager, BaseVariable<bool>) {
    FIELD(channelId);
    FIELD(channelName);
    FIELD(channelDescription);
    FIELD(preScheduleTime).AtLeast(0);
    FIELD(statements);
    FIELD(service).Required();
}

ENGINE_TYPE(IOSNotificationManager, BaseSO) {
    FIELD(categoryIdentifier);
    FIELD(threadIdentifier);
    FIELD(preScheduleTime).AtLeast(0);
    FIELD(statements);
}

void AndroidNotificationManager::Load() {
    GetTicker().StartRoutine(RequestAuthorization());
}

void AndroidNotificationManager::TriggerCompleted() {
    OnProgressChanged(1);
    OnCompleted();
}

void AndroidNotificationManager::OnPermissionDenied() {
    SetValue(false);
    TriggerCompleted();
}

void AndroidNotificationManager::OnPermissionDeniedAndDontAskAgain() {
    SetValue(false);
    TriggerCompleted();
}

Routine AndroidNotificationManager::RequestAuthorization() {
    // With the flag off it neither asks nor cancels what is already scheduled.
    if (!Value()) {
        TriggerCompleted();
        co_return;
    }
    const std::unique_ptr<NotificationPermissionRequest> request = service->RequestPermission();
    PermissionStatus status = request->Status();
    // One look per frame, so waiting for the answer does not block the frame loop.
    for (; status == PermissionStatus::RequestPending; status = request->Status()) co_await NextFrame();
    if (status == PermissionStatus::Allowed) {
        ScheduleInternal();
    } else if (status == PermissionStatus::Denied) {
        OnPermissionDenied();
    } else if (status == PermissionStatus::DeniedDontAskAgain) {
        OnPermissionDeniedAndDontAskAgain();
    } else {
        // The flag stays on here, so the next load asks again.
        TriggerCompleted(); // not asked, or blocked for this application
    }
}

void AndroidNotificationManager::ScheduleInternal() {
    // Both cancels come before the loop, so they also happen when there are no statements to
    // schedule.
    service->CancelAllDisplayedNotifications();
    service->CancelAllScheduledNotifications();
    service->RegisterChannel({channelId, channelName, channelDescription, 4});
    const double utc = Time::DeviceUtc();
    const double localNow = utc + Device::UtcOffset(utc);
    for (int reminder = 1; reminder <= preScheduleTime && !statements.empty(); ++reminder) {
        // Each reminder draws anew, so texts can repeat, and it multiplies the drawn interval by
        // its number: with 3600 seconds, reminder 3 is due 10800 seconds from now. Mixed intervals
        // can change the order: reminder 1 at 300 seconds comes after reminder 2 at 2 * 100.
        const NotificationStatement& statement = statements[dice.Range(0, static_cast<int>(statements.size()))];
        service->SendNotification(
            {Localization::Translate(statement.title), Localization::Translate(statement.text), statement.smallIcon,
             statement.largeIcon, localNow + static_cast<double>(statement.interval) * reminder},
            channelId);
    }
    TriggerCompleted();
}

} // namespace Velmora::inline Notifications
