/*
 * Runs the advert service from its loading phase to the button a player presses, against
 * placeholder, dummy and editor mediations. Start builds the button and the assets, loads the
 * phase and hands back the service; the tests then tap, step time and close adverts. Results are
 * read from three places: the journal that the button's delegates write, the analytics records
 * caught by a listener, and the log lines. Taking the journal empties it, while the records gather
 * until they are cleared.
 */
#include "framework/Ads/Ads.h"

#include <thread>

#include "framework/Ads/AdsButton.h"
#include "framework/Ads/ImmediateMediations.h"
#include "framework/Ads/PlaceholderAdverts.h"
#include "framework/RemoteConfig/RemoteConfig.h"
#include "framework/Times/TimeUtils.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"
#include "tests/support/Screenshot.h"

namespace Velmora {

/// Fails to start twice, and keeps where it was last asked to put a banner.
class BalkingSdk : public PlaceholderAdvertSdk {
public:
    // Reports back even when the start has failed, so the listener must ask IsInitialized for the
    // outcome; the third attempt is the first to succeed.
    void InitializeSdk() override {
        ++attempts;
        initialized.Invoke();
    }
    bool IsInitialized() const override { return attempts > 2; }
    // Notes the place and then passes the call on, so the banner still behaves as the
    // placeholder's does.
    void CreateBanner(const std::string& unit, Alignment position) override {
        bannerAt = position;
        PlaceholderAdvertSdk::CreateBanner(unit, position);
    }

    int attempts = 0;
    Alignment bannerAt = Alignment::Center;
};

ENGINE_TYPE(BalkingSdk, PlaceholderAdvertSdk) {}

namespace {

class AdsTest : public Testing::CanvasTest {
protected:
    // Flattens each record into one line of "key=value " pairs, so that a test can compare names,
    // values and order at once.
    struct Records : Object, IEventListener<Ref<Dictionary>> {
        void OnEventRaised(const Ref<Dictionary>& record) override {
            std::string& line = lines.emplace_back();
            for (const auto& [key, value] : record->entries) line += key + "=" + value.ToString() + " ";
        }

        std::vector<std::string> lines;
    };

    /// Starts the service, and shows a button "Watch" that is good for two adverts a day.
    Ads& Start(const std::string& mediation, const std::string& serviceFields = "") {
        // The button is built inactive, and Start activates it by hand before the service is
        // loaded.
        Show("Watch: {base: ui/buttons/advert, active: false, AdsButton: {limitedUseConfig: limit}}",
             fmt::format(R"(
limit: {{type: LimitedUseConfig, id: adverts, isSavable: true, maxUse: 2, initializeValue: {{}}}}
sdk: {{type: BalkingSdk, screenTemplate: ui/overlays/placeholder_advert}}
mediation: {}
phase: {{base: services/loader/ads, deviceMediation: mediation, adsTemplate: {{base: services/ads/service, Ads: {{{}}}}}}}
)",
                         mediation, serviceFields));
        TimeUtils::OnNotSynced();
        // One listener hears both events, so general and revenue records end up in one list in the
        // order they were raised.
        records = New<Records>();
        Get<DictionaryEvent>("events/analytics").AddListener(records);
        Get<DictionaryEvent>("services/analytics/ad_paid").AddListener(records);

        // The search must include inactive objects, or it would not find the button at this point.
        AdsButton& button = *FindObjectOfType<AdsButton>(Inactive::Include);
        button.GetSceneObject().SetActive(true);
        button.Set("revive", Noting("reward"), Noting("showing"), Noting("closed"));

        LoadPhaseBase& phase = Get<LoadPhaseBase>("phase");
        phase.OnCompleted = Noting("started");
        EngineRandom().Script({0}); // a first load that is left to chance succeeds
        phase.Load();
        Step(5);
        // Taking the entry here also means that each test begins with an empty journal.
        EXPECT_EQ(TakeJournal(), "started");
        return *Get<AdsVariable>("services/ads/variable").Value();
    }

    // The pointer is kept, not the text, so the argument must outlive the delegate, as a string
    // literal does.
    static Delegate<> Noting(const char* entry) {
        return {nullptr, [entry] { Journal(entry); }};
    }

    // Gives the log lines that begin with the given text, in their order; the log itself is left
    // as it is.
    std::vector<std::string> Logged(std::string_view start) {
        std::vector<std::string> found = LogLines();
        std::erase_if(found, [&](const std::string& line) { return !line.starts_with(start); });
        return found;
    }

    Ref<Records> records;
};

TEST_F(AdsTest, PaysOnceWhenWatchedAndNeverWhenClosedEarly) {
    Start("{base: services/ads/mediation}");
    // The game clock stands still for the whole test, so the advert must count real time.
    Time::SetScale(0);
    finger.Tap("Watch");
    StepSeconds(2);
    EXPECT_FALSE(Testing::CanTouch("Watch"));
    Testing::SaveScreenshot("advert");
    // Closed after about two seconds, the advert reports showing and closing but no reward, and
    // the daily count stays at 2.
    finger.Tap("Close");
    StepSeconds(6);
    EXPECT_EQ(TakeJournal(), "showing closed");
    EXPECT_EQ(Testing::TextOf("Watch"), "2/2");

    records->lines.clear();
    finger.Tap("Watch");
    StepSeconds(11);
    EXPECT_EQ(TakeJournal(), "showing reward closed");
    EXPECT_EQ(Testing::TextOf("Watch"), "1/2");
    // The order is part of the check: completion, then revenue, then the request for the next
    // advert. That load took one frame, 16.67 ms, which a successful request reports rounded to
    // 17.
    EXPECT_THAT(records->lines,
                testing::ElementsAre("event_name=ads_complete ad_format=rewarded placement_name=revive "
                                     "revenue_ad_network=placeholder mediation_platform=placeholder_mediation "
                                     "end_type=done number_ads_complete=1 ",
                                     "mediation=placeholder_mediation network=placeholder placement=revive "
                                     "unit=rewarded adFormat=rewarded revenue=0 currency=USD ",
                                     "event_name=ads_request ad_format=rewarded ad_unit_id=rewarded "
                                     "revenue_ad_network=placeholder mediation_platform=placeholder_mediation "
                                     "is_load=success load_error_reason=null load_time=17 "));
}

TEST_F(AdsTest, AButtonStopsAtItsLimitOrItsConditionAndMayBeSetByItsOwnReward) {
    Start("{type: DummyMediation}");
    AdsButton& button = The<AdsButton>("Watch");
    // The last argument is the button's condition; while it returns false a press shows nothing
    // and uses up nothing.
    button.Set("first", Noting("never"), {}, {}, [] { return false; });
    finger.Tap("Watch");
    // The reward replaces the button's delegates while it is itself running. It reads its captured
    // string afterwards, which is too long to be stored in place, so a delegate freed too early
    // would show.
    button.Set("first", {nullptr, [&button, entry = std::string(40, 'a')] {
                             button.Set("second", Noting("b"));
                             Journal(entry.substr(0, 1));
                         }});
    // Three presses meet a limit of two: the first runs "a", the second the delegate set by the
    // first, and the third does nothing.
    for (int press = 0; press < 3; ++press) {
        finger.Tap("Watch");
        Step(6);
    }
    EXPECT_EQ(TakeJournal(), "a b");
    EXPECT_EQ(Testing::TextOf("Watch"), "0/2");
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Ads& ads =
        Start("{type: EditorMediation, rewardedLoadSuccessProbability: 0.5, analyticsAdPaidEvent: events/analytics}",
              "maxRewardedDelayTime: 12");
    EditorMediation& mediation = Get<EditorMediation>("mediation");
    // With a success probability of 0.5 a draw of 0.9 fails and 0.1 succeeds: three failures, one
    // success, then another failure.
    EngineRandom().Script({0.9f, 0.9f, 0.9f, 0.1f, 0.9f});
    Time::SetScale(0);
    mediation.CloseRewarded();
    // The retries fall due after 5, 10 and 12 seconds, 27 in all, so at 26 there is still no
    // advert and the request is answered with "none".
    StepSeconds(26);
    const Ref<AdsShowRewardedData> request = New<AdsShowRewardedData>();
    request->onNotAvailable = Noting("none");
    ads.ShowRewarded(*request);
    EXPECT_EQ(TakeJournal(), "none");
    // A failed load is timed to the fraction of a millisecond, and what it cannot know reads "null".
    EXPECT_EQ(records->lines.back(),
              "event_name=ads_request ad_format=null ad_unit_id=editor revenue_ad_network=null mediation_platform=null "
              "is_load=fail load_error_reason=rewarded interstitial load failed load_time=16.66737 ");
    // This passes the 27 seconds, and the fourth load succeeds.
    StepSeconds(2);
    mediation.CloseRewarded();
    Step(3);
    // The third delay is held at the configured maximum of 12, and the success in between sets the
    // next delay back to 5.
    EXPECT_THAT(Logged("Delay"), testing::ElementsAre("DelayLoadRewarded, 5", "DelayLoadRewarded, 10",
                                                      "DelayLoadRewarded, 12", "DelayLoadRewarded, 5"));
}

TEST_F(AdsTest, AnSdkThatFailsToStartHoldsNothingUpAndIsTriedAgain) {
    // Start itself already expects "started", although the SDK's first attempt fails: loading does
    // not wait for the adverts.
    const Ads& ads = Start("{base: services/ads/mediation, sdk: sdk}", "banner: true");
    // The delays of 5 and 10 seconds put the third attempt, the first to succeed, at about 15, so
    // the two checks stand on either side of it.
    StepSeconds(14.5);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    StepSeconds(1);
    EXPECT_TRUE(ads.IsRewardedAvailable());
    // The late success must not report the loading phase as complete a second time.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_THAT(Logged("Delay"), testing::ElementsAre("DelayInitAds, 5", "DelayInitAds, 10", "DelayLoadBanner, 5"));
    EXPECT_THAT(Logged("OnBanner"), testing::ElementsAre("OnBannerFailedToLoad, There are no placeholder banners"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(AdsTest, TheSdkAnswersEveryStartAndTheLoaderHearsOnlyTheFirst) {
    Load(
        "sdk: {type: BalkingSdk, screenTemplate: ui/overlays/placeholder_advert}\n"
        "mediation: {base: services/ads/mediation, sdk: sdk}");
    AbstractMediation& mediation = Get<AbstractMediation>("mediation");
    mediation.SetupEvent(Noting("completed"), Noting("success"), Noting("failed"));
    for (int attempt = 0; attempt < 3; ++attempt) mediation.InitSdk();
    // Each attempt reports its own result, but "completed" comes once, after the first, even
    // though that one failed.
    EXPECT_EQ(TakeJournal(), "failed completed failed success");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "Max is not initialized! Try again after 5s..."));

    const BalkingSdk& sdk = Get<BalkingSdk>("sdk");
    // The value 7 stands for a position outside the known ones, which has to end up at the bottom.
    const std::pair<BannerPosition, Alignment> placements[] = {{BannerPosition::TopRight, Alignment::TopRight},
                                                               {BannerPosition::Center, Alignment::Center},
                                                               {static_cast<BannerPosition>(7), Alignment::Bottom}};
    for (const auto& [position, alignment] : placements) {
        mediation.LoadBanner(position);
        EXPECT_EQ(sdk.bannerAt, alignment);
    }
}

TEST_F(AdsTest, TheStandInGrantsOneStepATickAndTellsAnalyticsNothingOfRevenue) {
    Start("{type: DummyMediation}");
    records->lines.clear();
    // What the service handled of the advert's reports, in each tick from the press on.
    std::vector<std::string> handled;
    // Runs one tick and keeps just the log lines it added, joined into one entry; a tick without
    // any gives an empty entry, so gaps show up too.
    const auto handling = [&](const std::function<void()>& tick) {
        const std::size_t before = LogLines().size();
        tick();
        const std::vector<std::string> lines = LogLines();
        std::string& heard = handled.emplace_back();
        for (std::size_t line = before; line < lines.size(); ++line) {
            if (lines[line].starts_with("OnRewarded") || lines[line].starts_with("rewarded,")) heard += lines[line];
        }
    };
    handling([&] { finger.Tap("Watch"); });
    for (int tick = 0; tick < 5; ++tick) handling([&] { Step(); });
    // The press itself logs the showing, and the next four ticks bring one report each. The empty
    // last entry shows that nothing follows.
    EXPECT_THAT(handled, testing::ElementsAre("OnRewardedShow", "OnRewardedUserEarnedReward",
                                              "rewarded, 1234, editor, placement, adFormat", "OnRewardedClosed",
                                              "OnRewardedLoaded", ""));
    EXPECT_EQ(TakeJournal(), "showing reward closed");
    EXPECT_THAT(records->lines, testing::Not(testing::Contains(testing::HasSubstr("currency=USD"))));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceAndYieldToRewardedAdverts) {
    Ads& ads = Start("{type: DummyMediation}", "showInterAds: {type: Config, defaultValue: 'true'}");
    // An interstitial is refused right after the start as well: the waiting time counts from
    // there.
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    Time::Skip(180);
    ads.ShowInterstitial();
    Step(4);
    ads.ShowInterstitial();
    // The second call came a few frames after the first advert, too soon to show another.
    EXPECT_THAT(Logged("ShowInterstitial"), testing::SizeIs(1));

    finger.Tap("Watch");
    Step(6);
    Time::Skip(181);
    // The time has passed, but the rewarded advert just watched still holds interstitials back
    // until the reset below.
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    ads.ResetWatchRewardAds();
    EXPECT_TRUE(ads.IsInterstitialAvailable());
    // Raising the configured first level to 1 is enough to refuse them again, although the other
    // conditions are still met.
    Get<Config>("services/ads/interstitial_first_level").Value().longValue = 1;
    EXPECT_FALSE(ads.IsInterstitialAvailable());
}

TEST_F(AdsTest, AMockAdvertStaysOpenUntilItsButtonsEndIt) {
    Start(
        "{type: EditorMediation, analyticsAdPaidEvent: services/analytics/ad_paid}\n"
        "mock: {EditorAds: {mediation: mediation}}\n"
        "consent: {ConsentButton: {muteBgMusicEvent: {type: BooleanEvent}}}");
    EditorAds& mock = Spawn<EditorAds>("mock");
    finger.Tap("Watch");
    Step(5);
    // Five frames pass without a reward or a closing: unlike the dummy, this advert waits for its
    // buttons.
    EXPECT_EQ(TakeJournal(), "showing");
    mock.OnCompleteReward();
    mock.OnCloseReward();
    Step(5);
    EXPECT_EQ(TakeJournal(), "reward closed");
    EXPECT_THAT(records->lines, testing::Contains("mediation=editor_mediation revenue=1234 currency=USD network=editor "
                                                  "placement=placement unit=rewarded adFormat=adFormat "));

    // Neither of these is for a player to see.
    mock.Initialize();
    EXPECT_TRUE(mock.IsDestroyed());
    EXPECT_FALSE(Spawn("consent").ActiveSelf());
}

TEST_F(AdsTest, ReportsFromOtherThreadsRunOnTheMainOneATick) {
    Start("{base: services/ads/mediation}");
    finger.Tap("Watch");
    Step(2);
    TakeJournal();
    constexpr int Reports = 50;
    // Reports are raised straight on the SDK, as its own threads would do, while the main thread
    // keeps stepping.
    AdvertReports& sdk = Get<AdvertSdk>("services/ads/sdk").rewarded;
    CallbackList<AdInfo>& earned = Get<AbstractMediation>("mediation").OnRewardedUserEarnedReward;
    int rewards = 0;
    The<AdsButton>("Watch").Set("revive", {nullptr, [&, main = std::this_thread::get_id()] {
                                               EXPECT_EQ(std::this_thread::get_id(), main);
                                               ++rewards;
                                           }});
    std::thread reporter([&] {
        for (int sent = 0; sent < Reports; ++sent) sdk.rewardReceived.Raise({});
    });
    for (int frame = 1; frame < Reports; ++frame) {
        // Changes the list of listeners in each frame while reports are still arriving, so that
        // delivery is tested against a list in motion.
        earned.Unsubscribe(earned.Subscribe([](const AdInfo&) {}));
        Step();
        // At most one report is handled in a tick, so after n frames there can be no more than n
        // rewards, however fast the other thread sends.
        EXPECT_LE(rewards, frame);
    }
    // Once the thread has been joined all 50 reports have been raised, and 50 more steps are
    // enough to deliver the rest one by one.
    reporter.join();
    Step(Reports);
    EXPECT_EQ(rewards, Reports);
}

} // namespace
} // namespace Velmora
