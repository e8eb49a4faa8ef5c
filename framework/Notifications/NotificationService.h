#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Network/Json.h"
#include "framework/Core/BaseSO.h"

// What the reminders ask of the system's local notifications, and the stand-in that this desktop build has in their
// place: it keeps what is scheduled in a file of the data folder, and shows nothing.
namespace Velmora::inline Notifications {

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, Blocked };

/// A question to the player that is answered in some later frame.
class NotificationPermissionRequest {
public:
    virtual ~NotificationPermissionRequest() = default;
    virtual PermissionStatus Status() = 0;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4; ///< 4 is high.
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    double fireTime = 0; ///< Local time, in seconds since 1970.
};

class NotificationService : public BaseSO {
public:
    virtual std::unique_ptr<NotificationPermissionRequest> RequestPermission() = 0;

    /// Those whose time has come, and those still to come.
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

/// Keeps the channels and notifications in a JSON file of the data folder, replaced whole at each change. The player
/// answers the permission with `permissionAnswer` after `answerFrames` looks.
class LocalNotificationService : public NotificationService {
public:
    std::unique_ptr<NotificationPermissionRequest> RequestPermission() override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    /// What is kept: `{"channels": [...], "notifications": [...]}`.
    Json Kept() const;

    /// Where the file is kept; the real disk unless a test fakes one.
    void UseFiles(FileSystem& disk) { files = &disk; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(LocalNotificationService);

    void Keep(const Json::Items& channels, const Json::Items& notifications) const;

    /// Drops the notifications whose time has come, or the others.
    void CancelWhere(bool due);

    std::string fileName = "notifications.json";
    PermissionStatus permissionAnswer = PermissionStatus::Allowed;
    int answerFrames = 1;

    FileSystem* files = &Disk();
    mutable bool failing = false; ///< Since the last write that worked: one error in the log for a run of failures.
};

} // namespace Velmora::inline Notifications
