/*
 * Counts completion callbacks while batches of assets are loaded and released through the helper,
 * which gets its ticker from ServiceLocator and finishes pending loads as the tests step frames.
 */
#include "framework/AssetLoading/AssetLoadHelper.h"

#include "framework/Core/ServiceLocator.h"
#include "framework/Core/Ticker.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

class AssetLoadHelperTest : public Testing::EngineTest {
protected:
    AssetLoadHelperTest() {
        Load("hero: {name: Hero}\nbell: {type: Event}");
        ServiceLocator::SetTicker(Get<Ticker>("shared/ticker"));
    }

    int completions = 0;
    const Delegate<> count{nullptr, [this] { ++completions; }};
    const AssetRef<> hero{"test/hero"}, bell{"test/bell"};
};

TEST_F(AssetLoadHelperTest, BatchesShareLoadsAndKeepThemUntilReleased) {
    AssetLoadHelper::LoadAssetsAsync({hero, bell}, count);
    AssetLoadHelper::LoadAssetsAsync({hero}, count);
    EXPECT_EQ(completions, 0);
    Step(3);
    EXPECT_EQ(completions, 2);

    // Both assets are loaded by now, so this batch completes inside the call, without a step. The
    // helper also empties the list it is given.
    std::vector<AssetRefBase> again{hero, bell};
    AssetLoadHelper::LoadAssetsAsync(again, count);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(again.empty());

    AssetLoadHelper::Release(bell.Operation());
    EXPECT_TRUE(hero.IsLoaded() && !bell.IsLoaded());
    // The reference loads bell itself here, after the helper gave it up, so neither Release nor
    // ReleaseAll may unload it.
    bell.Load();
    AssetLoadHelper::Release(bell.Operation());
    AssetLoadHelper::ReleaseAll();
    EXPECT_TRUE(!hero.IsLoaded() && bell.IsLoaded());
}

TEST_F(AssetLoadHelperTest, AFailedLoadIsLoggedAndNeverReportedAsDone) {
    AssetLoadHelper::LoadAssetsAsync({hero, AssetRef<>("test/missing")}, count);
    Step(3);
    // One failed asset withholds the callback from the whole batch, although hero exists.
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("test/missing")));
}

} // namespace
} // namespace Velmora
