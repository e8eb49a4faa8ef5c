/*
 * Tests small widgets on a canvas: the button that spends currency, the reward display, the icon
 * that flies to a counter, the product offer and the components that scale backgrounds. Each test
 * builds its widgets from a snippet of YAML, and those that deal in money also load a player
 * profile. Callbacks append words to one shared string, which is compared at the end of a run of
 * presses.
 */
#include <set>

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Scene.h"
#include "framework/Events/RequestEvents.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Widgets/FlyReward.h"
#include "game/UI/Widgets/RewardItemDisplay.h"
#include "game/UI/Widgets/SpendButton.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

class ProfileWidgetsTest : public Testing::CanvasTest {
protected:
    /// Shows the button "Buy" to a player who owns so many souls.
    SpendButton& ShowBuy(int souls, const std::string& fields = "SpendButton: {}") {
        // The button is built inactive and switched on only once the day, the profile and the
        // souls are in place, so that it starts from the right balance.
        SceneObject& screen =
            Show("Buy: {base: ui/widgets/spend_button, active: false, " + fields + "}",
                 "rising: {type: AccumulateSpendConfig, id: rising, isSavable: true, incremental: 0.5}");
        Testing::GoToDay(0);
        profile = &Testing::LoadProfile();
        Give(CurrencyType::SoulFragment, souls);
        screen.GetTransform().Find("Buy")->GetSceneObject().SetActive(true);
        Step();
        return The<SpendButton>("Buy");
    }

    void Give(CurrencyType type, int amount) { profile->AddCurrency(type, amount, "test", false); }

    // The delegate writes into this fixture's string, where entries follow in call order, so one
    // comparison checks both what ran and when.
    Delegate<> Noting(std::string entry) {
        return {nullptr, [this, entry = std::move(entry)] { told += entry + " "; }};
    }

    static bool IsShown(std::string_view parent, std::string_view child) {
        return Testing::FindWidget(parent).Find(child)->GetSceneObject().ActiveSelf();
    }

    // Null until a test loads a profile, through ShowBuy or by itself; Give must not be called
    // before that.
    PlayPersistentDataSO* profile = nullptr;
    std::string told;
};

TEST_F(ProfileWidgetsTest, ASpendButtonChargesOrReportsTheShortfallOnceItsScreenAgrees) {
    SpendButton& buy = ShowBuy(10);
    bool agreed = false;
    buy.Set("test", 10, [&] { return agreed; }, Noting("begin"), Noting("paid"),
            {nullptr, [&](int missing) { told += "short " + std::to_string(missing); }});
    EXPECT_TRUE(buy.CanSpend());
    const Color affordable = The<Label>("Buy/Price").GetColor();
    finger.Tap("Buy");
    EXPECT_EQ(told, "");

    agreed = true;
    finger.Tap("Buy");
    // The first payment took all 10 souls, so these 3 leave the next press 7 short. The beginning
    // is told even then, but nothing is charged.
    Give(CurrencyType::SoulFragment, 3);
    finger.Tap("Buy");
    EXPECT_EQ(told, "begin paid begin short 7");
    EXPECT_EQ(profile->SoulFragment(), 3);
    EXPECT_NE(The<Label>("Buy/Price").GetColor(), affordable);

    Give(CurrencyType::EnchantmentPoints, 5);
    // Five points cover a price of 1, so the throw is not about a shortfall.
    buy.Set("test", CurrencyType::EnchantmentPoints, 1);
    EXPECT_THROW(buy.OnClicked(), std::out_of_range);
}

TEST_F(ProfileWidgetsTest, ARisingPriceStartsAgainTheNextDayAndASuccessMaySetTheButtonAnew) {
    SpendButton& buy = ShowBuy(100, "SpendButton: {config: rising, cost: 10}");
    // The running callback replaces itself and then reads its own capture. Forty characters do not
    // fit the inline buffer of a string in the common standard libraries, so the text would sit in
    // freed memory if Set destroyed the callback too early.
    buy.Set("test", Delegate<>(), {nullptr, [&, entry = std::string(40, 'a')] {
                                       buy.Set("test", Delegate<>(), Noting("second"));
                                       told += entry.substr(39);
                                   }});
    finger.Tap("Buy");
    finger.Tap("Buy");
    EXPECT_EQ(told, "asecond ");
    // The price rises by half of 10 with each purchase: 10 and 15 leave 75 of 100 and make the
    // next one 20. Setting the button anew does not start the price again; a new day does.
    EXPECT_EQ(profile->SoulFragment(), 75);
    EXPECT_EQ(buy.GetCost(), 20);
    Testing::GoToDay(1);
    EXPECT_EQ(buy.GetCost(), 10);
}

TEST_F(ProfileWidgetsTest, AGreyButtonFollowsTheCurrencyThatItWasEnabledWith) {
    SpendButton& buy = ShowBuy(0,
                               "SpendButtonGrayScale: {grayScaleBtn: ./Grey, normalBtn: ./Price}, "
                               "children: {Grey: {RectTransform: {}}}");
    buy.Set("test", CurrencyType::GachaTicket, 500);
    Give(CurrencyType::GachaTicket, 500);
    Step();
    // The button was enabled with souls as its currency, so the 500 tickets alone do not wake it.
    // A change in souls makes it look again, and it then finds the tickets it needs.
    EXPECT_TRUE(IsShown("Buy", "Grey"));
    Give(CurrencyType::SoulFragment, 1);
    Step();
    EXPECT_FALSE(IsShown("Buy", "Grey"));

    buy.GetSceneObject().SetActive(false);
    profile->Spend(CurrencyType::GachaTicket, 500, "test");
    Give(CurrencyType::SoulFragment, 1);
    EXPECT_TRUE(buy.CanSpend()) << "it still listens";
}

TEST_F(ProfileWidgetsTest, ARewardShowsItsAmountOrThatItIsLeftToChance) {
    Show("Prize: {base: ui/widgets/reward}");
    const auto line = [&](RewardType type, float value, float value2 = 0, Ref<Asset> data = {}) {
        RewardConfig reward(type, value, 1, 1, data);
        reward.value2 = value2;
        reward.icon = &Get<Sprite>("icons/star");
        The<RewardItemDisplay>("Prize").SetReward(reward);
        return (IsShown("Prize", "Random") ? "?" : "") + (IsShown("Prize", "Amount") ? Testing::TextOf("Amount") : "");
    };
    EXPECT_EQ(line(RewardType::Equipment, 1, 2), "?");
    EXPECT_EQ(The<Image>("Prize/Icon").GetSprite(), &Get<Sprite>("icons/items/bow"));
    EXPECT_EQ(line(RewardType::Gem, 1), "?");
    EXPECT_EQ(line(RewardType::EXP, 0), "");
    EXPECT_EQ(line(RewardType::Equipment, 2, 1, &Get<Asset>("items/artifacts/wolf_horn")), "") << "an epic of level 1";
    EXPECT_EQ(line(RewardType::Equipment, 2), "") << "an epic of any slot";
    EXPECT_EQ(line(RewardType::Soul, 15), "15");
    EXPECT_EQ(The<Image>("Prize/Icon").GetSprite(), &Get<Sprite>("icons/star"));

    // The set sorts the two draws, so the lower is held to 10 and the higher to 20. It also merges
    // equals while the matcher wants two elements, so the draws must differ.
    const std::set<float> drawn{std::stof(line(RewardType::Soul, 10, 20)), std::stof(line(RewardType::Soul, 10, 20))};
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Ge(10), testing::Le(20)));
}

TEST_F(ProfileWidgetsTest, MoreLinesThanDisplaysShowThoseThatFit) {
    Show("Prize: {base: ui/widgets/reward, repeat: 2}");
    const std::vector<Ref<RewardItemDisplay>> displays{&The<RewardItemDisplay>("Prize1"),
                                                       &The<RewardItemDisplay>("Prize2")};
    const std::vector<RewardConfig> lines{{RewardType::Soul, 1}, {RewardType::Soul, 2}, {RewardType::Soul, 3}};
    // The third line has no display and is dropped; with one line, the spare display is hidden.
    RewardItemDisplay::ShowAll(displays, lines);
    EXPECT_EQ(Testing::TextOf("Prize2/Amount"), "2");
    RewardItemDisplay::ShowAll(displays, std::span(lines).first(1));
    EXPECT_FALSE(displays[1]->GetSceneObject().ActiveSelf());
}

TEST_F(ProfileWidgetsTest, AFlyingRewardBumpsItsCounterAndGoesBackToThePools) {
    SceneObject& screen = Show("Counter: {RectTransform: {anchor: TopRight, size: 40}, MonoInitializer: {tick: true}}");
    Transform& counter = Testing::FindWidget("Counter");
    const auto fly = [&]() -> FlyReward& {
        FlyReward& icon =
            Get<Pools>("shared/pools").Spawn(Get<FlyReward>("ui/widgets/flying_soul"), &screen.GetTransform());
        icon.DoFly();
        return icon;
    };
    EXPECT_FALSE(fly().GetSceneObject().ActiveSelf()) << "it has nowhere to go";

    Get<TransformVariable>("ui/widgets/soul_counter").SetValue(&counter);
    const FlyReward& first = fly();
    // The flights start 0.1 seconds apart. At 0.98 seconds the first is almost at the counter, and
    // by 1.23 both have landed and gone. Their bumps come close together, yet the counter must
    // return to a scale of exactly its own size.
    StepSeconds(0.1);
    fly();
    StepSeconds(0.88);
    EXPECT_THAT(first.GetTransform().Position(), Testing::IsNear(counter.Position(), 2));
    StepSeconds(0.25);
    EXPECT_GT(counter.LocalScale().x, 1.2f);
    EXPECT_FALSE(FindObjectOfType<FlyReward>());
    StepSeconds(1);
    EXPECT_THAT(counter.LocalScale(), Testing::IsNear(Vec3(1)));
}

TEST_F(ProfileWidgetsTest, AnOfferShowsItsBundleAndGrantsItOncePaid) {
    const auto offer = [&](float amount) {
        // Doubled braces are how fmt prints a single one. The offer starts inactive so that the
        // profile is loaded before it wakes.
        SceneObject& screen = Show(
            fmt::format("Offer: {{active: false, RectTransform: {{}}, InGameProductUI: {{rewardData: bundle, "
                        "currencyType: PremiumCurrency, "
                        "cost: 30, spendButton: ~Buy, icon: ~Icon, valueTxt: ~Amount, sourceId: shop}}, children: {{"
                        "Icon: {{base: ui/kit/icon, RectTransform: {{at: [0, 100]}}}}, Amount: {{base: ui/kit/body}}, "
                        "Buy: {{base: ui/widgets/spend_button, RectTransform: {{at: [0, -100]}}}}}}}}",
                        amount),
            fmt::format("bundle: {{type: RewardData, icon: icons/star, rewards: {{type: Soul, value: {}}}}}", amount));
        profile = &Testing::LoadProfile();
        screen.GetTransform().Find("Offer")->GetSceneObject().SetActive(true);
        Step();
    };
    // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4. The second offer stays up for
    // the purchase below, which is why 4 souls are granted there.
    for (const auto& [amount, shown] : {std::pair(2.5f, "2"), {3.5f, "4"}}) {
        offer(amount);
        EXPECT_EQ(Testing::TextOf("Amount"), shown) << amount;
    }
    EXPECT_EQ(The<Image>("Icon").GetSprite(), &Get<Sprite>("icons/star"));

    Give(CurrencyType::PremiumCurrency, 40);
    Testing::Overhearing toasts(Get<NotificationEvent>("events/notification"));
    finger.Tap("Buy");
    finger.Tap("Buy");
    EXPECT_EQ(profile->PremiumCurrency(), 10);
    EXPECT_EQ(profile->SoulFragment(), 4);
    ASSERT_THAT(toasts.heard, testing::SizeIs(1)) << "the second press could not be paid";
    EXPECT_EQ(toasts.heard[0]->text1, "PURCHASE SUCCESS!");
    EXPECT_EQ(toasts.heard[0]->icon, &Get<Sprite>("icons/star"));
}

TEST_F(ProfileWidgetsTest, BackgroundsAreScaledToTheScreen) {
    // Along a followed axis the scale is the screen over the default size: 2400 / 1920 = 1.25, 960
    // / 1920 = 0.5 and 540 / 1080 = 0.5. With neither followed, the shapes are compared: (1024 /
    // 768) / (1920 / 1080) = 0.75. FitSpriteOnScreen compares shapes too, (2400 / 1080) / (16 / 9)
    // = 1.25, but stays at 1 in the last case, where the same sum gives 0.75.
    const std::tuple<std::string, Vec2Int, float> cases[] = {
        {"ScaleObjectUI: {defaultSize: [1920, 1080], followWidth: true, followHeight: true}", {2400, 1080}, 1.25f},
        {"ScaleObjectUI: {defaultSize: [1920, 1080], followWidth: true}", {960, 1080}, 0.5f},
        {"ScaleObjectUI: {defaultSize: [1920, 1080], followHeight: true}", {2400, 540}, 0.5f},
        {"ScaleObjectUI: {defaultSize: [1920, 1080]}", {1024, 768}, 0.75f},
        {"FitSpriteOnScreen: {defaultSpriteSize: [16, 9]}", {2400, 1080}, 1.25f},
        {"FitSpriteOnScreen: {defaultSpriteSize: [16, 9]}", {1024, 768}, 1},
    };
    for (const auto& [component, size, scale] : cases) {
        Load("picture: {" + component + "}");
        Screen::SetSize(size);
        const SceneObject& picture = Spawn("picture");
        Step();
        EXPECT_THAT(picture.GetTransform().LocalScale(), Testing::IsNear(Vec3(scale))) << component;
    }
}

} // namespace
} // namespace Quorvane2
