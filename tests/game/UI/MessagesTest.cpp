/*
 * Raises the events behind popups, confirmations and toasts, and checks what appears, which
 * buttons answer and which callbacks run. Callbacks write a word into a journal, and taking the
 * journal afterwards proves both that the right one ran and that no other did. Most checks run in
 * a small scene reached through the normal start-up, while the timing of a toast is measured on
 * the toast column alone, tick by tick. Nothing moves unless a test steps time, so a check holds
 * for the moment reached by the steps before it.
 */
#include <cmath>

#include "engine/Canvas/Text/Label.h"
#include "engine/Input/Input.h"
#include "engine/Render/Sprite.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/Sequences/Loader.h"
#include "framework/Times/TimeUtils.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/UI/Messages/Notification.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"
#include "tests/support/Screenshot.h"

namespace Quorvane2 {

// Gives nothing and only journals the source it was taken from, so "took:offer" proves both that
// the reward was claimed and for which offer. The callback and the flag are ignored.
class NotedRewardData : public RewardData {
public:
    void Take(const std::string& source, const Delegate<>&, bool) override { Journal("took:" + source); }
};

// Registering the type lets the scene text below create it by name with `type: NotedRewardData`.
// There are no fields to list, hence the empty body.
ENGINE_TYPE(NotedRewardData, RewardData) {}

namespace {

using ::testing::AllOf;
using Testing::CanTouch;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using Testing::TextOf;

/// Starts the game as the player does, but into a scene of its own.
class MessagesTest : public Testing::CanvasTest {
protected:
    MessagesTest() {
        // The text is stored under the path of the game scene before the first scene starts, so
        // the loader ends up in this one. Loading it after LoadScene could come too late.
        Load(R"(
type: Scene
children:
  Popups: {base: ui/popups/controller}
  Screen:
    base: ui/kit/screen
    Image: {color: "#4c7a48"}
    children:
      Soon: {base: ui/popups/coming_soon_button, RectTransform: {anchor: Left}}
      Offer:
        base: ui/buttons/advert
        RectTransform: {anchor: Bottom}
        CanvasGroup: {}
        AdsButton: {limitedUseConfig: {type: LimitedUseConfig, initializeValue: {}}}
        AdsContentUI: {adsButton: ., canvasGroup: ., adsId: offer, rewardData: {type: NotedRewardData}}
)",
             "scenes/game.yaml");
        LoadScene("scenes/first");
        EXPECT_TRUE(StepUntil([this] { return Get<Loader>("services/loader").State() == LoaderState::Completed; }));
        // The launching screen has to be gone before a test can tap what lies beneath it, which is
        // what the 1.1 seconds are for.
        Get<Event>("ui/events/hide_launching_screen").Raise();
        StepSeconds(1.1);
    }

    // The delegate keeps the pointer and not a copy of the text, so `entry` must outlive it.
    // String literals do.
    static Delegate<> Noting(const char* entry) {
        return {nullptr, [entry] { Journal(entry); }};
    }

    void Notify(const NotificationPopupData& data) {
        Get<ShowPopupEvent>("events/show_popup").Raise({ClassName::Of<NotificationPopup>(), true, {}, data});
    }

    void Ask(const Ref<ConfirmationData>& request) { Get<ConfirmationEvent>("ui/events/confirmation").Raise(request); }
};

TEST_F(MessagesTest, StartUpLeavesTheServicesReadyAndTheScreenFree) {
    EXPECT_EQ(Scenes::Active().Name(), "scenes/game");
    EXPECT_TRUE(ServiceLocator::GetTicker());
    EXPECT_NEAR(TimeUtils::CurrentSeconds(), Time::DeviceUtc(), 0.1);

    Get<BooleanEvent>("ui/events/block_screen").Raise(true);
    EXPECT_FALSE(CanTouch("Soon"));
    // The same event blocks and frees the screen, so a block without this second call would make
    // the tap below miss.
    Get<BooleanEvent>("ui/events/block_screen").Raise(false);
    finger.Tap("Soon");
    StepSeconds(0.3);
    Testing::SaveScreenshot("coming_soon");
    finger.Tap("Buttons/Ok");
    EXPECT_TRUE(CanTouch("Soon"));
}

TEST_F(MessagesTest, ANotificationClosesBeforeItsActionWhichMayOpenTheNext) {
    // The action opens a popup of the same class as the one being answered. This works if the
    // first is closed before its action runs; closing it afterwards could take the new one away
    // too.
    const auto openNext = [this] { Notify({.title = "Next", .confirmAction = Noting("done")}); };
    Notify({"Inventory full",
            "Sell some of your equipment before you draw again.",
            {nullptr, openNext},
            Noting("no"),
            true});
    StepSeconds(0.3);
    EXPECT_TRUE(CanTouch("Cancel"));
    Testing::SaveScreenshot("notification");
    finger.Tap("Confirm");
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("notification/Window/Banner"), "Next");
    // The second notice was given no cancel action, so it must not keep the button of the first.
    EXPECT_FALSE(CanTouch("Cancel"));
    finger.Tap("Confirm");
    // "no" is missing from the journal, so confirming did not also run the cancel action.
    EXPECT_EQ(TakeJournal(), "done");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MessagesTest, AConfirmationShowsTheLatestRequestAndOnlyItsButtons) {
    const auto closeOnly = New<ConfirmationData>("COMING_SOON", "", false, "", Delegate<>(), false, "", Delegate<>(),
                                                 true, Noting("closed"));
    // Asked first and replaced before a single step, so this request must leave nothing behind
    // when the next one is shown.
    Ask(closeOnly);
    // The list fills the placeholders in order, {0} with 3 and {1} with 12. The answer raises
    // another request from inside its own callback, which must then show its close button and no
    // longer the two answers.
    Ask(New<ConfirmationData>("COMING_SOON", "Keep level {0} or level {1}?", true, "OK",
                              Delegate<>(nullptr, [&, this] { Ask(closeOnly); }), true, "CANCEL", Noting("no"), false,
                              Delegate<>(), std::vector<std::string>{"3", "12"}));
    Step();
    EXPECT_EQ(TextOf("confirmation/Window/Body"), "Keep level 3 or level 12?");
    EXPECT_FALSE(CanTouch("confirmation/Window/Close"));
    Testing::SaveScreenshot("confirmation");
    finger.Tap("Yes");
    EXPECT_FALSE(CanTouch("Buttons/No"));
    finger.Tap("confirmation/Window/Close");
    EXPECT_EQ(TakeJournal(), "closed");
    EXPECT_TRUE(CanTouch("Soon"));
}

TEST_F(MessagesTest, ANoticeFitsTheScreenWhateverItSaysAndTheBackKeyAnswersOneThatOnlyInforms) {
    // The limits are those of a 1280 by 720 screen, and touching an edge still counts as inside.
    const auto onScreen = [](std::string_view path) {
        const Rect rect = Testing::FindWidget(path).ScreenRect();
        return rect.Min().x >= 0 && rect.Min().y >= 0 && rect.Max().x <= 1280 && rect.Max().y <= 720;
    };
    // The key goes down and up with no step between, so the press must be noticed even though no
    // tick sees it held.
    const auto pressBack = [this] {
        Input::SetKey("Escape", true);
        Input::SetKey("Escape", false);
        StepSeconds(0.3);
    };
    const auto message = []() -> const Label& { return The<Label>("confirmation/Window/Body/Scroll/Message"); };

    // Pieces of 201 characters are added until 3940 is reached: 19 make 3819, so a 20th brings the
    // path to 4020. The message below carries two such paths.
    std::string folder;
    while (folder.size() < 3940) folder += "/" + std::string(200, 'a');
    GameData::Storage().Tell(
        {"SAVE_BOTH_KEPT_ASIDE_0_1", {folder + "/data.dat-unreadable-1", folder + "/data.dat-unreadable-2"}});
    StepSeconds(0.3);
    for (const char* part : {"confirmation/Window", "confirmation/Window/Banner"}) EXPECT_TRUE(onScreen(part)) << part;
    // Long paths lose their middle and keep their end, so both file names must still be readable
    // in full.
    EXPECT_THAT(message().Text(), AllOf(HasSubstr("aaa…aaa"), HasSubstr("/data.dat-unreadable-1 and /"),
                                        EndsWith("/data.dat-unreadable-2.")));
    EXPECT_EQ(message().FittedSize(), 24);
    Testing::SaveScreenshot("long_notice");
    pressBack();
    EXPECT_FALSE(CanTouch("confirmation/Window/Buttons/Yes"));

    // A text far longer than the screen scrolls, at its own size.
    std::string story;
    while (story.size() < 6000) story += "The raiders came at dawn, and the village was not ready for them. ";
    Ask(New<ConfirmationData>("ALERT", story, true, "OK", Noting("ok"), false, "", Delegate<>(), false, Delegate<>()));
    StepSeconds(0.3);
    EXPECT_TRUE(onScreen("confirmation/Window"));
    EXPECT_EQ(message().FittedSize(), 24);
    // The text is taller than the screen while the window around it fits, so the rest must be
    // reached by scrolling and not by shrinking the letters.
    EXPECT_GT(message().GetRectTransform().Size().y, 720);
    Testing::SaveScreenshot("scrolling_notice");
    EXPECT_TRUE(CanTouch("confirmation/Window/Buttons/Yes"));
    pressBack();
    // With a single answer on offer, the back key counts as that answer and runs its action.
    EXPECT_EQ(TakeJournal(), "ok");

    // A question waits for its answer.
    Ask(New<ConfirmationData>("ALERT", "Keep it?", true, "OK", Noting("yes"), true, "CANCEL", Noting("no"), false,
                              Delegate<>()));
    StepSeconds(0.3);
    pressBack();
    // With two answers the back key must choose neither: nothing is journalled and the question
    // stays open.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_TRUE(CanTouch("confirmation/Window/Buttons/No"));
}

TEST_F(MessagesTest, ToastsComeOneByOneAndLeaveEvenWhileTimeIsFrozen) {
    const auto shown = [] { return FindObjectsOfType<NotificationItem>().size(); };
    NotificationEvent& toasts = Get<NotificationEvent>("events/notification");
    // Game time stands still from here, so toasts that waited on scaled time would never appear or
    // leave.
    Time::SetScale(0);
    toasts.Raise(New<NotificationData>("FOUND NEW ITEM!", "Heron Longbow", Get<Sprite>("ui/skin/cell_epic"),
                                       Get<Sprite>("icons/bow")));
    // An empty notification must be passed over without holding up the queue or showing a blank
    // toast: two toasts are counted below, not three.
    toasts.Raise(nullptr);
    toasts.Raise(New<NotificationData>("INVENTORY FULL", "", nullptr, Get<Sprite>("icons/bag")));
    StepSeconds(0.35);
    EXPECT_EQ(shown(), 1u);
    StepSeconds(0.45);
    EXPECT_EQ(shown(), 2u);
    Testing::SaveScreenshot("toasts");
    StepSeconds(2);
    EXPECT_EQ(shown(), 0u);

    toasts.Raise(New<NotificationData>("CLAIM SUCCESS!", "", nullptr, nullptr));
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("Lines"), "CLAIM SUCCESS!");
    EXPECT_THAT("Slider/Card", Testing::Covers(1005, 410, 260, 48));
}

TEST_F(MessagesTest, ToastsOfOneThingStayApartAndKeepTheirOrder) {
    NotificationEvent& toasts = Get<NotificationEvent>("events/notification");
    // The amounts come in the order in which the search returns the toasts, and ElementsAre
    // compares that order as well as the texts.
    const auto shownAmounts = [] {
        std::vector<std::string> amounts;
        for (const NotificationItem* item : FindObjectsOfType<NotificationItem>()) {
            amounts.push_back(item->GetTransform().Find("Slider/Card/Lines/Text2")->GetComponent<Label>()->Text());
        }
        return amounts;
    };
    // Title and icon are the same and the amounts differ, so merging equal toasts would show here
    // as a missing entry. One tick later just the first is out; the others follow within half a
    // second.
    for (const char* amount : {"x3", "x5", "x2"}) {
        toasts.Raise(New<NotificationData>("Soul", amount, nullptr, Get<Sprite>("icons/bag")));
    }
    Step();
    EXPECT_THAT(shownAmounts(), ElementsAre("x3"));
    StepSeconds(0.5);
    EXPECT_THAT(shownAmounts(), ElementsAre("x3", "x5", "x2"));
    Testing::SaveScreenshot("toast_queue");
}

/// The shipped toast column, with toasts that stay the default two seconds.
class ToastTimingTest : public Testing::CanvasTest {
protected:
    ToastTimingTest() {
        Load(R"(
toasts: {base: ui/overlays/toasts, Notification: {notificationItemTemplate: toast}}
toast: {base: ui/overlays/toast, NotificationItem: {delayTime: 2}}
)");
        Spawn("toasts");
        StepSeconds(0.5);
    }
};

TEST_F(ToastTimingTest, AToastShowsItsWholeSlideInFromTheTickItSpawnsAt) {
    NotificationEvent& toasts = Get<NotificationEvent>("events/notification");
    toasts.Raise(nullptr);
    toasts.Raise(New<NotificationData>("CLAIM SUCCESS!", "", nullptr, nullptr));
    // An eighth of a second is exact in binary, so the multiples of it used below carry no
    // rounding error.
    constexpr double Tick = 0.125;
    for (int tick = 0; tick < 2; ++tick) {
        Step(1, Tick);
        EXPECT_TRUE(FindObjectsOfType<NotificationItem>().empty()) << "tick " << tick;
    }
    Step(1, Tick);
    const std::vector<NotificationItem*> spawned = FindObjectsOfType<NotificationItem>();
    ASSERT_EQ(spawned.size(), 1u);
    // These references are still read after the toast has gone, which relies on a finished toast
    // being switched off and not destroyed.
    const SceneObject& toast = spawned.front()->GetSceneObject();
    const RectTransform& slider = *toast.GetTransform().Find("Slider")->GetComponent<RectTransform>();

    // The default ease, from 497 to 0 and then, two seconds after the spawn, from 0 to -500.
    const auto sliding = [](double since) {
        if (since < 0.2) return 497 * std::pow(1 - since / 0.2, 2);
        if (since <= 2.0) return 0.0;
        return since < 2.2 ? -500 * (1 - std::pow(1 - (since - 2) / 0.2, 2)) : -500.0;
    };
    // The first pass reads the position before any further step, so the spawn tick itself must
    // show the full 497. The last pass is tick 17 at 2.125 s; the step after it reaches 2.25 s,
    // past the end of the slide at 2.2.
    for (int tick = 0; tick * Tick < 2.2; ++tick) {
        EXPECT_NEAR(slider.AnchoredPosition().x, sliding(tick * Tick), 0.01) << "at +" << tick * Tick << " s";
        EXPECT_TRUE(toast.ActiveInHierarchy()) << "at +" << tick * Tick << " s";
        Step(1, Tick);
    }
    EXPECT_EQ(slider.AnchoredPosition().x, -500);
    EXPECT_FALSE(toast.ActiveInHierarchy());
}

TEST_F(MessagesTest, AnOfferPaysForItsAdvertAndThenDims) {
    finger.Tap("Offer");
    // Time for the advert to run to its end; the reward is taken after it and not at the tap.
    StepSeconds(5.2);
    EXPECT_EQ(TakeJournal(), "took:offer");
    // The scene wires the offer's own CanvasGroup to it, and that is what dims once the limited
    // use is spent.
    EXPECT_EQ(The<CanvasGroup>("Offer").Alpha(), 0.5f);
    EXPECT_FALSE(CanTouch("Offer"));
}

} // namespace
} // namespace Quorvane2
