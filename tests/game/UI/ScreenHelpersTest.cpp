/*
 * Checks that MakeRows cuts a flat list into rows of five, keeps at least four rows, and leaves 0
 * in the places past the last entry.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2 {
namespace {

struct NumberRow {
    std::vector<int> data;
};

// Entries are numbered from 1, so that 0 is an empty place.
TEST(ScreenHelpersTest, AGridFillsRowsInOrderAndPadsThemToItsLeastHeight) {
    struct Case {
        int entries;
        std::size_t rows;
    };
    // Twenty entries exactly fill the least four rows; the twenty-first opens a fifth, whose other
    // four places stay empty.
    for (const auto& [entries, rows] : {Case{0, 4}, Case{7, 4}, Case{20, 4}, Case{21, 5}, Case{23, 5}}) {
        SCOPED_TRACE(entries);
        std::vector<int> numbers(entries);
        std::iota(numbers.begin(), numbers.end(), 1);
        const auto grid = MakeRows<NumberRow>(numbers, 5, 4);
        ASSERT_EQ(grid.size(), rows);
        for (std::size_t row = 0; row < rows; ++row) {
            ASSERT_EQ(grid[row].data.size(), 5u);
            for (int place = 0; place < 5; ++place) {
                const int index = static_cast<int>(row) * 5 + place;
                EXPECT_EQ(grid[row].data[place], index < entries ? index + 1 : 0);
            }
        }
    }
}

} // namespace
} // namespace Quorvane2
