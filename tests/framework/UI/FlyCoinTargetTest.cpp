/*
 * Sends coins flying to a wallet display and checks where they end and when the request is
 * completed. CoinProbe sits on the coin template and records each coin's position as it is
 * switched off, so the landings can be compared with the display's centre after the coins are
 * gone.
 */
#include "engine/Canvas/RectTransform.h"
#include "framework/Core/Ticker.h"
#include "framework/UI/Rewards/FlyCoinTarget.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Velmora {

/// Notes where each coin is when it goes back to the pools.
class CoinProbe : public BaseMono {
public:
    // One list serves all coins and outlives each test, so ShowWallet has to clear it.
    static std::vector<Vec2>& Landings() {
        static std::vector<Vec2> landings;
        return landings;
    }
    void Initialize() override { spawned = true; }
    void DoDisable() override {
        // Only the first disabling after Initialize counts, so each flight gives one landing even
        // if a coin is disabled again.
        if (std::exchange(spawned, false)) Landings().push_back(RectTransform::Of(*this).ScreenRect().Center());
    }
    bool spawned = false;
};

ENGINE_TYPE(CoinProbe, BaseMono) {}

namespace {

class FlyCoinTargetTest : public Testing::CanvasTest {
protected:
    FlyCoinTarget& ShowWallet() {
        CoinProbe::Landings().clear();
        Show(
            "Wallet: {RectTransform: {anchor: TopRight, size: [200, 60], at: [-100, -30]}, "
            "FlyCoinTarget: {rect: ., coinTemplate: coin}}",
            "coin: {RectTransform: {size: 40}, CoinProbe: {}}");
        Get<Ticker>("shared/ticker").Validate(); // it drives the tweens
        return The<FlyCoinTarget>("Wallet");
    }

    Ref<FlyCoinData> Request() {
        auto data = New<FlyCoinData>();
        data->position = {200, 200};
        // The callback counts into the fixture, which shows a repeated completion as well as a
        // missing one.
        data->onCompleted = {nullptr, [this] { ++completed; }};
        return data;
    }

    int completed = 0;
};

TEST_F(FlyCoinTargetTest, FiveToNineCoinsBurstOutAndLandOnTheDisplayEvenAsItMoves) {
    FlyCoinTarget& wallet = ShowWallet();
    wallet.FlyCoin(Request());
    Step();
    // The number varies from burst to burst, so it is kept for comparison with the landings.
    const int coins = wallet.CoinsInFlight();
    EXPECT_GE(coins, 5);
    EXPECT_LE(coins, 9);
    StepSeconds(0.5);
    // The display moves while the coins are in the air; they must land on its new centre, not on
    // the one they set out for.
    Testing::FindWidget("Wallet").SetAnchoredPosition({-400, -300});
    const Vec2 centre = Testing::FindWidget("Wallet").ScreenRect().Center();
    StepSeconds(1.6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wallet.CoinsInFlight(), 0);
    ASSERT_EQ(std::ssize(CoinProbe::Landings()), coins);
    for (const Vec2& landing : CoinProbe::Landings()) EXPECT_LT(Distance(landing, centre), 0.01f);
    StepSeconds(2);
    // Waiting on shows that the request is completed once, not once per coin.
    EXPECT_EQ(completed, 1);
}

TEST_F(FlyCoinTargetTest, SwitchingTheDisplayOffReturnsItsCoinsAndCompletesNothing) {
    FlyCoinTarget& wallet = ShowWallet();
    wallet.FlyCoin(Request());
    StepSeconds(0.5);
    const int coins = wallet.CoinsInFlight();
    wallet.GetSceneObject().SetActive(false);
    EXPECT_EQ(wallet.CoinsInFlight(), 0);
    // All coins come back during the switch-off itself, with no frame in between, and none had
    // landed earlier.
    EXPECT_EQ(std::ssize(CoinProbe::Landings()), coins);
    wallet.GetSceneObject().SetActive(true);
    StepSeconds(3);
    // Switching the display on again must not revive the request that was cut short.
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace Velmora
