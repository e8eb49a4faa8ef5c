/*
 * Checks random draws in two ways. The fixture's dice draws from a source with a known seed, so a
 * second generator with that seed can predict it draw by draw. The static helpers are given
 * scripted numbers instead, used up in call order, so adding or moving a call shifts the numbers
 * for those after it.
 */
#include <set>
#include <thread>

#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/Extensions/ContainerExtensions.h"
#include "framework/Utils/SimpleMath.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class DiceTest : public Testing::EngineTest {
protected:
    /// What a generator with the same seed gives after `skipped` draws.
    static std::uint32_t BitsAfter(int skipped) {
        RandomSource twin(7);
        while (skipped-- > 0) twin.Bits();
        return twin.Bits();
    }

    // Must stay above dice, which draws from this very object: members are built in order of
    // declaration.
    RandomSource source{7};
    CryptoRandom dice{source};
};

TEST_F(DiceTest, RangesCoverTheirBoundsEitherWayRound) {
    std::set<int> seen;
    // Swapped bounds are put in order, and the upper one is left out: 2, 3 and 4, never 5.
    for (int roll = 0; roll < 100; ++roll) seen.insert(CryptoRandom::Range(5, 2));
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
    SystemRandom().Script({1, 1, 0.25f});
    // An empty range returns its bound without using a scripted number; otherwise Value() below
    // would get 0.25 instead of 1.
    EXPECT_EQ(CryptoRandom::Range(3, 3), 3);
    EXPECT_EQ(CryptoRandom::Range(0, 10), 9);
    EXPECT_EQ(CryptoRandom::Value(), 1);
    // Swapped float bounds: 2 + 0.25 * (6 - 2) = 3.
    EXPECT_EQ(CryptoRandom::Range(6.0f, 2.0f), 3);
    EXPECT_THROW(dice.Next(-1), std::out_of_range);
    EXPECT_THROW(dice.Next(5, 4), std::out_of_range);
}

TEST_F(DiceTest, WideRangesHaveNoBias) {
    // A plain remainder would put 75% of these draws into the lowest two thirds of the range, rather than 67%.
    constexpr int Third = 1 << 29;
    int low = 0, lowLongs = 0;
    for (int roll = 0; roll < 6000; ++roll) {
        low += dice.Next(3 * Third) < 2 * Third;
        const std::int64_t wide = CryptoRandom::NextLong(0, 3'000'000'000);
        ASSERT_TRUE(wide >= 0 && wide < 3'000'000'000);
        lowLongs += wide < 2'000'000'000;
    }
    // The standard deviation here is about 37, so 150 allows for chance, while a biased count near
    // 4500 fails.
    EXPECT_NEAR(low, 4000, 150);
    EXPECT_NEAR(lowLongs, 4000, 150);
    // A width of 2^32 becomes 0 if it is cut to 32 bits. A fair draw gives 0 once in about four
    // billion.
    EXPECT_NE(CryptoRandom::NextLong(0, std::int64_t{1} << 32), 0);
}

TEST_F(DiceTest, ThePoolServes128DrawsAndLongRequestsBypassIt) {
    EXPECT_EQ(dice.NextDouble(), BitsAfter(0) / 4294967296.0);
    std::array<std::byte, 600> bytes;
    // A draw fills 4 bytes, so 600 bytes take 150 draws straight from the source, more than the
    // 512 bytes a whole pool holds. The 8 bytes after that come from the pool, as draws 1 and 2.
    dice.NextBytes(bytes);
    dice.NextBytes(std::span(bytes).first(8));
    dice.SetIsRandomPoolEnabled(false);
    // Switching the pool off does not discard it: draws 3 to 127 are still handed out first. The
    // mask drops the top bit to keep the int from going negative.
    for (int draw = 3; draw < 128; ++draw) ASSERT_EQ(dice.Next(), static_cast<int>(BitsAfter(draw) & 0x7FFFFFFF));
    dice.Next();
    // The source has given one pool of 128, the 150 for the long request and 1 for the draw after
    // the pool ran out.
    EXPECT_EQ(source.Bits(), BitsAfter(128 + 150 + 1));
}

TEST_F(DiceTest, ThreadsNeverShareADraw) {
    std::array<std::vector<double>, 4> drawn;
    {
        // The threads join when this scope closes, so the vectors are complete before they are
        // read below.
        std::vector<std::jthread> threads;
        threads.reserve(drawn.size());
        for (auto& own : drawn) {
            threads.emplace_back([&] {
                while (own.size() < 2000) own.push_back(dice.NextDouble());
            });
        }
    }
    std::multiset<double> all, expected;
    for (const auto& own : drawn) all.insert(own.begin(), own.end());
    // Which thread gets which draw is open, so only the whole collection is compared with the
    // first 8000 draws of the twin. A draw given twice or lost would break the match.
    for (RandomSource twin(7); expected.size() < all.size();) expected.insert(twin.Bits() / 4294967296.0);
    EXPECT_TRUE(all == expected);
}

TEST_F(DiceTest, WeightedPicksGoByRunningSumWithoutReplacement) {
    const std::vector<char> items{'a', 'b', 'c'};
    SystemRandom().Script({0.74f, 0.76f, 0});
    // Weights beyond the items are ignored: 0.74 * (3 + 0 + 1) = 2.96, still within the 3 of 'a'.
    // Next, 0.76 * 4 = 3.04 falls to 'c'. A weight of 0 is never picked, so asking for 9 gives 2.
    EXPECT_THAT(SimpleMath::GetWeightedRandomItems(items, {3, 0, 1, 99}, 1), ElementsAre('a'));
    EXPECT_THAT(SimpleMath::GetWeightedRandomItems(items, {3, 0, 1}, 9), ElementsAre('c', 'a'));
    EngineRandom().Script({1, 0, 0});
    EXPECT_THAT(SimpleMath::GetWeightedRandomItems(items, nullptr, 3, false), ElementsAre('c', 'a', 'b'));
    EXPECT_THROW(SimpleMath::GetWeightedRandomItems(items, {1, 1}, 1), std::out_of_range);
}

TEST_F(DiceTest, UniformPicksFillTheirResultsInTheirOwnOrders) {
    std::vector<int> items{1, 2, 3};
    SystemRandom().Script({0.5f, 1, 0.5f, 1, 1, 1, 1, 0, 0});
    // Given the same numbers, 0.5 and 1, these two functions return the same items in opposite
    // orders.
    EXPECT_THAT(SimpleMath::GetASetFromCollection(items, 2), ElementsAre(2, 3));
    EXPECT_THAT(SimpleMath::SelectRandomFromArray(items, 2), ElementsAre(3, 2));
    EXPECT_THAT(SimpleMath::SelectRandomFromArray(items, 4), ElementsAre(1, 2, 3));
    EXPECT_EQ(SimpleMath::GetRandomElement(items, 0, 2), 2);
    EXPECT_EQ(SimpleMath::GetRandomElement(std::set{4, 5}), 5);
    // Shuffles in place, so it has to follow the picks that count on the order 1, 2, 3.
    ListExtensions::Shuffle(items);
    EXPECT_THAT(items, ElementsAre(3, 2, 1));
    EXPECT_THROW(SimpleMath::GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(DiceTest, ShortIdsAreDistinctVersion4Guids) {
    const std::string id = SimpleMath::NewGuid();
    // 16 bytes make 22 characters of URL-safe Base64 without padding. The tenth ends in the four
    // version bits 0100, which leaves E, U, k or 0; the last carries only two bits, which leaves
    // A, Q, g or w.
    EXPECT_THAT(id, testing::MatchesRegex("[-_A-Za-z0-9]{9}[E0Uk][-_A-Za-z0-9]{11}[AQgw]"));
    EXPECT_NE(id, SimpleMath::NewGuid());
}

} // namespace
} // namespace Velmora
