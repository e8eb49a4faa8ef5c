/*
 * Stands in for the system's notifications with one JSON file: each change reads the file, builds
 * new lists of channels and notifications, and writes both back. A missing or unreadable file
 * reads as an empty object, and a missing or mistyped list as an empty one, so the changes need no
 * error handling of their own. A write can be skipped or fail without the caller being told, and
 * that change is then not kept.
 */
#include "framework/Notifications/NotificationService.h"

#include <fmt/chrono.h>

#include "engine/Core/Device.h"
#include "engine/Core/Files.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Analytics/ReportFile.h"
#include "framework/DataStorage/SaveRoom.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Notifications {

ENGINE_ENUM(PermissionStatus, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, Blocked);

ENGINE_TYPE(NotificationService, BaseSO) {}

ENGINE_TYPE(LocalNotificationService, NotificationService) {
    FIELD(fileName);
    FIELD(permissionAnswer);
    FIELD(answerFrames);
}

namespace {

class ScriptedRequest : public NotificationPermissionRequest {
public:
    ScriptedRequest(PermissionStatus answer, int frames) : answer(answer), frames(frames) {}

    // The count drops with each look: with 1 frame the first look is pending and the second gets
    // the answer, with 0 the first look gets it.
    PermissionStatus Status() override { return frames-- > 0 ? PermissionStatus::RequestPending : answer; }

private:
    PermissionStatus answer;
    int frames;
};

// The same sum that dates the reminders when they are scheduled, so their fire times compare with
// it directly.
double LocalNow() {
    const double utc = Time::DeviceUtc();
    return utc + Device::UtcOffset(utc);
}

// The result refers into `kept` or to the shared empty list, so `kept` must outlive it. The
// callers here hold it in a local variable; a temporary would be gone before the list is walked.
const Json::Items& ItemsOf(const Json& kept, std::string_view name) {
    static const Json::Items none;
    const Json* items = kept.Find(name);
    return items && items->TryGet<Json::Items>() ? *items->TryGet<Json::Items>() : none;
}

// An entry without a numeric time counts as 0, long past, so it is dropped together with the
// displayed ones.
double FireTimeOf(const Json& notification) {
    const Json* time = notification.Find("fireTime");
    const double* seconds = time ? time->TryGet<double>() : nullptr;
    return seconds ? *seconds : 0;
}

} // namespace

void LocalNotificationService::Validate(Validation& check) const {
    check.Require(ReportFile::IsPlainFileName(fileName), "fileName", "must name a file directly in the data folder");
    check.Require(answerFrames >= 0, "answerFrames", "must not be negative");
}

std::unique_ptr<NotificationPermissionRequest> LocalNotificationService::RequestPermission() {
    return std::make_unique<ScriptedRequest>(permissionAnswer, answerFrames);
}

Json LocalNotificationService::Kept() const {
    const auto path = Device::DataFolder() / fileName;
    try {
        if (!files->Exists(path)) return Json::Members{};
        return Json::Parse(files->Read(path));
    } catch (const std::exception& error) {
        // The next write that works replaces the unreadable file, so this message may be all that
        // tells of it.
        Nestrel::LogErrorFormat("The scheduled notifications in {0} cannot be read, and start over: {1}", path.string(),
                                error.what());
        return Json::Members{};
    }
}

void LocalNotificationService::Keep(const Json::Items& channels, const Json::Items& notifications) const {
    // What is scheduled waits for a disk that has room for the save first.
    if (Service<SaveRoom>().SaveLacksRoom()) return;
    const auto path = Device::DataFolder() / fileName;
    try {
        files->Replace(path, Json(Json::Members{{"channels", channels}, {"notifications", notifications}}).ToString());
        failing = false;
    } catch (const std::exception& error) {
        // The exchange sets the flag and yields its former value: of three failures in a row the
        // first is logged.
        if (!std::exchange(failing, true))
            Nestrel::LogErrorFormat("The scheduled notifications cannot be kept in {0}: {1}", path.string(),
                                    error.what());
    }
}

void LocalNotificationService::CancelAllDisplayedNotifications() {
    CancelWhere(true);
}

void LocalNotificationService::CancelAllScheduledNotifications() {
    CancelWhere(false);
}

void LocalNotificationService::CancelWhere(bool due) {
    const Json kept = Kept();
    const double now = LocalNow();
    Json::Items notifications;
    for (const Json& notification : ItemsOf(kept, "notifications")) {
        // An entry stays when its being due differs from `due`. With now at 100 and `due` true,
        // times of 90 and 100 go and 101 stays; with `due` false it is the reverse.
        if ((FireTimeOf(notification) <= now) != due) notifications.push_back(notification);
    }
    Keep(ItemsOf(kept, "channels"), notifications);
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    const Json kept = Kept();
    Json::Items channels;
    for (const Json& known : ItemsOf(kept, "channels")) {
        const Json* id = known.Find("id");
        // Leaves out the entry with the same id, so registering a channel again replaces it and
        // moves it to the end of the list. Entries whose id is missing or not text are carried
        // over.
        if (!id || !id->TryGet<std::string>() || *id->TryGet<std::string>() != channel.id) channels.push_back(known);
    }
    channels.push_back(Json::Members{{"id", channel.id},
                                     {"name", channel.name},
                                     {"description", channel.description},
                                     {"importance", channel.importance}});
    Keep(channels, ItemsOf(kept, "notifications"));
}

// The channel is stored by id and is not looked up among the registered ones.
void LocalNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    const Json kept = Kept();
    Json::Items notifications = ItemsOf(kept, "notifications");
    // Cuts the fraction for the readable text; the number stored beside it keeps it. The value is
    // already local and formatting adds no time zone, so the text shows local time.
    const auto fireTime =
        std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(notification.fireTime)));
    notifications.push_back(Json::Members{{"channel", channelId},
                                          {"title", notification.title},
                                          {"text", notification.text},
                                          {"smallIcon", notification.smallIcon},
                                          {"largeIcon", notification.largeIcon},
                                          {"fireTime", notification.fireTime},
                                          {"fireTimeText", fmt::format("{:%Y-%m-%d %H:%M:%S}", fireTime)}});
    Keep(ItemsOf(kept, "channels"), notifications);
}

} // namespace Velmora::inline Notifications
