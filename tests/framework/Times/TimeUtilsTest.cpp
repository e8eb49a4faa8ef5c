/*
 * Checks the clock of TimeUtils, its division into days and its texts for spans of time. The clock
 * takes its base from a synchronisation's outcome and then advances with the stepped frames, so
 * the tests first set a base and then move on from it.
 */
#include "framework/Times/TimeUtils.h"

#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;
using namespace TimeUtils;

class TimeUtilsTest : public Testing::EngineTest {
protected:
    const DateTime monday = std::chrono::sys_days{2025y / 3 / 3};
};

TEST_F(TimeUtilsTest, RunsOnRealTimeFromItsBaseWhateverTheDeviceSays) {
    EXPECT_EQ(CurrentDays(), -719162);
    OnNotSynced();
    // Neither a changed device clock nor a stopped time scale may matter once the base is taken:
    // 90 real seconds add 90.
    Time::SetDeviceUtc(0);
    Time::SetScale(0);
    Step(1, 90);
    EXPECT_DOUBLE_EQ(CurrentSeconds(), StartUtc + 90);

    OnSynced(monday);
    // A second result is ignored until OnBeginSync opens a new round.
    OnSynced(monday + 1h);
    EXPECT_EQ(UtcNow(), monday);
    OnBeginSync();
    OnSynced(monday + 1h);
    EXPECT_EQ(UtcNow(), monday + 1h);
}

TEST_F(TimeUtilsTest, DaysTurnAtMidnightUtc) {
    OnSynced(monday - 1ms);
    const auto sunday = CurrentDays();
    EXPECT_EQ(CurrentDayOfWeek(), 7);
    Step(1, 0.001);
    EXPECT_EQ(CurrentDays(), sunday + 1);
    EXPECT_EQ(CurrentDayOfWeek(), 1);
    // Midnight belongs to the new day, so a whole day remains, not 0 seconds.
    EXPECT_EQ(SecondsToDayEnd(), 86400);
    EXPECT_EQ(CurrentSecondsInDay(), 0);
    EXPECT_EQ(SecondsToDateTime(static_cast<double>(NextDayInSeconds())), monday + 24h);
    EXPECT_EQ(TicksToDateTime(CurrentTicks()), monday);
}

TEST_F(TimeUtilsTest, WritesSpans) {
    // Fractions are cut, not rounded: 59.9 gives 59. 90000 is 86400 + 3600, so leaving out the day
    // gives 01:00:00, not 25 hours. A negative span carries its sign in every part, except in the
    // "ago" text, which names the largest unit only and at least one minute.
    const struct {
        double seconds;
        const char *plain, *withSeconds, *noDay, *noSecond, *ago;
    } cases[] = {
        {59.9, "00:59", "00:59s", "00:59", "00min", "1 m"},
        {300, "05:00", "05:00s", "05:00", "05min", "5 ms"},
        {7265, "02:01:05", "02:01:05s", "02:01:05", "02h:01min", "2 hs"},
        {90000, "1d:01h:00m", "1:01:00:00s", "01:00:00", "01h:00min", "1 d"},
        {-65, "-01:-05", "-01:-05s", "-01:-05", "-01min", "1 m"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FormatTimeSpan(each.seconds), each.plain);
        EXPECT_EQ(FormatTimeSpanSeconds(each.seconds), each.withSeconds);
        EXPECT_EQ(FormatTimeSpanExcludeDay(each.seconds), each.noDay);
        EXPECT_EQ(FormatTimeSpanExcludeSecond(each.seconds), each.noSecond);
        EXPECT_EQ(FormatTimeSpanAgo(each.seconds), each.ago);
    }
    EXPECT_EQ(HMSToSeconds({1, 2, 3}), 3723);
    // The huge value must not overflow into a negative count of days.
    EXPECT_GT(SecondsToDays(1e300), 0);
}

} // namespace
} // namespace Velmora
