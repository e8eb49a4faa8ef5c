/*
 * Runs the phase that asks for permission and schedules reminders, and checks the JSON the service
 * keeps. Start builds service, manager and phase from text, RunPhase steps frames until the phase
 * completes, and Scheduled turns the kept JSON into comparable strings. ScheduleEarlier has to
 * come before RunPhase, as it stands for what an earlier sitting left. The last tests put a broken
 * or full disk under the same service.
 */
#include "engine/Core/Device.h"
#include "engine/Core/Files.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Text/Localization.h"
#include "framework/DataStorage/SaveRoom.h"
#include "framework/Notifications/AndroidNotificationManager.h"
#include "framework/Sequences/NotificationsPhase.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmora;

class NotificationsTest : public Testing::EngineTest {
protected:
    // The answer takes two frames to come, so a phase that asks cannot complete inside Load. The
    // reminders parameter is how many the manager schedules ahead, and wanted is its starting
    // value.
    void Start(const std::string& answer, int reminders = 3, bool wanted = true) {
        Load(R"(
service: {type: LocalNotificationService, fileName: reminders.json, permissionAnswer: )" +
             answer + R"(, answerFrames: 2}
manager:
  type: AndroidNotificationManager
  id: test_notifications
  isSavable: true
  initializeValue: )" +
             (wanted ? "true" : "false") + R"(
  channelId: news
  channelName: News
  channelDescription: From the camp
  preScheduleTime: )" +
             std::to_string(reminders) + R"(
  service: service
  statements:
    - {id: camp, title: NOTIFY_CAMP_TITLE, text: NOTIFY_GIFT_TEXT, smallIcon: small, largeIcon: fire, interval: 100}
    - {id: gift, title: NOTIFY_GIFT_TITLE, text: NOTIFY_CAMP_TITLE, smallIcon: small, largeIcon: gift, interval: 0}
phase: {type: SetNotificationsPhase, androidNotification: manager}
)");
    }

    /// Runs the phase until it completes, and tells what it reported.
    std::string RunPhase() {
        SetNotificationsPhase& phase = Get<SetNotificationsPhase>("phase");
        std::string reports;
        phase.OnProgressChanged = {nullptr, [&](int units) { reports += std::to_string(units) + " "; }};
        phase.OnCompleted = {nullptr, [&] { reports += "done"; }};
        phase.Load();
        // At most five frames are given. The check at the top fails when progress arrives in one
        // frame and completion in a later one, so "1 done" means that both came together.
        for (int frame = 0; frame < 5 && !reports.ends_with("done"); ++frame) {
            EXPECT_EQ(reports, "");
            Step();
        }
        return reports;
    }

    LocalNotificationService& Service() { return Get<LocalNotificationService>("service"); }

    std::vector<std::string> Scheduled() {
        std::vector<std::string> texts;
        const Json kept = Service().Kept();
        const Json* notifications = kept.Find("notifications");
        if (!notifications) return texts;
        const double utc = Time::DeviceUtc();
        // Fire times are kept as local wall-clock seconds, so the UTC offset is added before the
        // difference is taken; without it the results would be off by the zone's offset.
        const double now = utc + Device::UtcOffset(utc);
        for (const Json& each : *notifications->TryGet<Json::Items>()) {
            // The plus sign is part of the format, so a time ten seconds past reads +-10. Rounding
            // to whole seconds hides the few frames stepped between two calls.
            texts.push_back(fmt::format("{}|{}|{}|+{:.0f}", *each.Find("title")->TryGet<std::string>(),
                                        *each.Find("text")->TryGet<std::string>(),
                                        *each.Find("largeIcon")->TryGet<std::string>(),
                                        *each.Find("fireTime")->TryGet<double>() - now));
        }
        return texts;
    }

    /// One reminder that has been shown already and one still to come.
    void ScheduleEarlier() {
        const double utc = Time::DeviceUtc();
        const double now = utc + Device::UtcOffset(utc);
        // The past one has to go in first: a later test takes the last entry as the one still to
        // come.
        Service().SendNotification({"shown", "", "", "old", now - 10}, "news");
        Service().SendNotification({"coming", "", "", "old", now + 10}, "news");
    }
};

TEST_F(NotificationsTest, AGrantReplacesTheRemindersOfTheLastSitting) {
    Start("Allowed");
    ScheduleEarlier();
    // The draws 0.2, 0.9 and 0.1 over two statements give camp, gift, camp. The expected offsets
    // are each interval times the reminder's place in the row: 100 * 1, 0 * 2 and 100 * 3.
    Get<AndroidNotificationManager>("manager").Dice().Script({0.2f, 0.9f, 0.1f});
    EXPECT_EQ(RunPhase(), "1 done");
    const std::string camp =
        Localization::Translate("NOTIFY_CAMP_TITLE") + "|" + Localization::Translate("NOTIFY_GIFT_TEXT");
    const std::string gift =
        Localization::Translate("NOTIFY_GIFT_TITLE") + "|" + Localization::Translate("NOTIFY_CAMP_TITLE");
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{camp + "|fire|+100", gift + "|gift|+0", camp + "|fire|+300"}));
    const Json kept = Service().Kept();
    const Json& channel = kept.Find("channels")->TryGet<Json::Items>()->front();
    EXPECT_EQ(*channel.Find("id")->TryGet<std::string>(), "news");
    EXPECT_EQ(*channel.Find("importance")->TryGet<std::int64_t>(), 4);
    EXPECT_TRUE(Get<AndroidNotificationManager>("manager").Value());
}

// The channel is registered and the old reminders are cancelled even though 0 new ones follow;
// clearing must not depend on having something to schedule.
TEST_F(NotificationsTest, NoRemindersStillClearsTheOldOnes) {
    Start("Allowed", 0);
    ScheduleEarlier();
    EXPECT_EQ(RunPhase(), "1 done");
    EXPECT_EQ(Scheduled(), std::vector<std::string>());
    EXPECT_EQ(Service().Kept().Find("channels")->TryGet<Json::Items>()->size(), 1u);
}

TEST_F(NotificationsTest, WithNoStatementsNothingIsScheduled) {
    Load(R"(
service: {type: LocalNotificationService, fileName: reminders.json}
manager: {type: AndroidNotificationManager, id: test_notifications, isSavable: true, initializeValue: true,
          channelId: news, preScheduleTime: 2, service: service}
phase: {type: SetNotificationsPhase, androidNotification: manager}
)");
    EXPECT_EQ(RunPhase(), "1 done");
    EXPECT_EQ(Scheduled(), std::vector<std::string>());
}

TEST_F(NotificationsTest, EveryAnswerCompletesAndARefusalIsForGood) {
    // The flag is the manager's value afterwards: the two denials switch it off, while Blocked and
    // NotRequested leave it on.
    const std::vector<std::pair<std::string, bool>> answers{
        {"Denied", false}, {"DeniedDontAskAgain", false}, {"Blocked", true}, {"NotRequested", true}};
    for (const auto& [answer, stillWanted] : answers) {
        Start(answer);
        ScheduleEarlier();
        const std::vector<std::string> before = Scheduled();
        EXPECT_EQ(RunPhase(), "1 done") << answer;
        EXPECT_EQ(Get<AndroidNotificationManager>("manager").Value(), stillWanted) << answer;
        EXPECT_EQ(Scheduled(), before) << answer;
        Restart();
    }
}

TEST_F(NotificationsTest, SwitchedOffItAsksNothingAndLeavesWhatIsScheduled) {
    Start("Allowed", 3, false);
    ScheduleEarlier();
    std::string reports;
    Get<SetNotificationsPhase>("phase").OnCompleted = {nullptr, [&] { reports += "done"; }};
    Get<SetNotificationsPhase>("phase").Load();
    // No frame is stepped here: with the value off, completion comes from inside Load, without
    // waiting for an answer.
    EXPECT_EQ(reports, "done");
    EXPECT_EQ(Scheduled().size(), 2u);
}

TEST_F(NotificationsTest, TheOtherPlatformsManagerCompletesAtOnce) {
    Load("ios: {type: IOSNotificationManager, preScheduleTime: 3}");
    IOSNotificationManager& manager = Get<IOSNotificationManager>("ios");
    std::string reports;
    manager.OnProgressChanged = {nullptr, [&](int units) { reports += std::to_string(units) + " "; }};
    manager.OnCompleted = {nullptr, [&] { reports += "done"; }};
    manager.Load();
    EXPECT_EQ(reports, "1 done");
}

TEST_F(NotificationsTest, AnUnreadableFileStartsOverAndSaysSo) {
    Start("Allowed", 1);
    Disk().Write(Device::DataFolder() / "reminders.json", "{not json");
    EXPECT_EQ(RunPhase(), "1 done");
    EXPECT_EQ(Scheduled().size(), 1u);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("cannot be read")));
}

/// Keeps what fitted of each write, as a full disk does, and fails it.
class FullDisk : public FileSystem {
public:
    void Write(const Path& path, std::string_view bytes) override {
        // Half the bytes really reach the disk before the throw, 50 of 100 for instance, so the
        // caller is left with a partial file to clear away.
        FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
};

TEST_F(NotificationsTest, OnAFullDiskTheFileStaysWholeWithNoPartLeftAndOneError) {
    Start("Allowed");
    ScheduleEarlier();
    const std::vector<std::string> before = Scheduled();
    FullDisk full;
    Service().UseFiles(full);
    // Three writes fail in a row, yet the check below accepts exactly one error, so repeats of the
    // same failure have to stay quiet.
    for (int attempt = 0; attempt < 3; ++attempt) Service().SendNotification({"lost", "", "", "old", 0}, "news");
    Service().UseFiles(Disk());

    EXPECT_EQ(Scheduled(), before);
    EXPECT_FALSE(Disk().Exists(Device::DataFolder() / "reminders.json-tmp"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
    // Of the two reminders only the one already shown goes. With the working disk back, this call
    // also proves that failed writes do not stop later ones.
    Service().CancelAllDisplayedNotifications();
    EXPECT_EQ(Scheduled(), std::vector{before.back()}) << "kept again once the disk has room";
}

TEST_F(NotificationsTest, WhileTheSaveLacksRoomNothingIsWritten) {
    Start("Allowed");
    ScheduleEarlier();
    // The raw bytes are compared rather than the parsed list, so even a rewrite of the same
    // reminders in another form would show. Unlike a full disk, this state leaves no error.
    const std::string kept = Disk().Read(Device::DataFolder() / "reminders.json");
    SaveRoom& room = Engine::Service<SaveRoom>();
    room.SetSaveLacksRoom(true);
    Service().SendNotification({"waiting", "", "", "old", 0}, "news");
    room.SetSaveLacksRoom(false);
    EXPECT_EQ(Disk().Read(Device::DataFolder() / "reminders.json"), kept);
    EXPECT_FALSE(Disk().Exists(Device::DataFolder() / "reminders.json-tmp"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
