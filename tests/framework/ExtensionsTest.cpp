/*
 * Pins the exact text that the number, time and name helpers give back, together with two rounding
 * helpers and the weekly arena timetable. The text tests build pairs of produced and expected
 * strings and pass them to one shared helper, so a new case is one more pair. Each test runs
 * inside an AppScope held by the fixture, and those that need another device or date simulate it
 * first.
 */
#include "framework/helpers/Extensions.h"

#include <gmock/gmock.h>

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"
#include "framework/helpers/StringExtensions.h"

namespace redoubt {
namespace {

using namespace Extensions;

NAMED_ENUM(Shape, Round, None);

class ExtensionsTest : public testing::Test {
protected:
    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    }

private:
    AppScope scope_;
};

TEST_F(ExtensionsTest, NumbersShowOnlyTheDigitsTheyHold) {
    // Rounding must follow the decimal digits, not the binary value: 1.005 is stored slightly
    // below itself, so rounding the raw double would give 1.00 instead of 1.01. A result of zero
    // loses its minus sign, whether it began as -0.0 or was rounded from -0.04.
    ExpectTexts({{ToText(1.08f), "1.08"},
                 {ToText(0.1 + 0.2), "0.3"},
                 {ToText(2e7f), "20000000"},
                 {ToText(0.00005f), "0.00005"},
                 {ToText(-0.0), "0"},
                 {ToRoundedText(1.005, 2), "1.01"},
                 {ToRoundedText(-2.5f, 0), "-3"},
                 {ToRoundedText(-0.04, 1), "0"},
                 {ToRoundedText(99.96, 1), "100"},
                 {ToFixedText(0.5f, 2), "0.50"}});
}

TEST_F(ExtensionsTest, ShortensLargeNumbers) {
    // The unit is chosen before rounding, so 999'999'999 becomes 1000M and does not move up to 1b.
    // FormatNumber leaves 9999.5 whole and shortens from 10'000.
    ExpectTexts({{FormatNumber(9999.5), "9999.5"},
                 {FormatNumber(1.08f), "1.08"},
                 {FormatNumber(10'000), "10K"},
                 {FormatNumber(12'350.0f), "12.4K"},
                 {FormatNumber(999'999'999), "1000M"},
                 {FormatNumber(1'234'567'890), "1.2b"},
                 {FormatCompactNumber(999), "999"},
                 {FormatCompactNumber(1'234'567), "1.23M"},
                 {FormatCompactNumber(2e12), "2T"}});

    DeviceProfile device;
    device.culture.decimalSeparator = ',';
    Device::Simulate(device);
    // The device's separator reaches FormatNumber alone; the compact form keeps its point under
    // the same culture.
    ExpectTexts({{FormatNumber(12'345), "12,3K"}, {FormatCompactNumber(1'234), "1.23K"}});
}

TEST_F(ExtensionsTest, WritesTimes) {
    const auto display = [](int seconds) { return Display(TimeSpan::FromSeconds(seconds)); };
    ExpectTexts({{display(3599), "59:59"},
                 {display(3600), "01:00:00"},
                 {display(86'400), "1d.00:00:00"},
                 {SecondsToTime(0), "0s"},
                 {SecondsToTime(60), "1m:0s"},
                 {SecondsToTime(3700), "1h:1m"},
                 {SecondsToTime(90'000), "1d:1h"}});
}

TEST_F(ExtensionsTest, TheArenaOpensTwiceAWeekForADay) {
    std::vector<std::string> changes;
    Clock::Simulate(DateTime(2027, 3, 1));
    // Starts closed on a Monday at midnight and steps by the minute through seven days, so a
    // change is caught in the very minute it happens.
    for (bool wasOpen = false; Clock::Now().Day() < 8; Clock::Advance(TimeSpan::FromMinutes(1))) {
        // std::exchange stores the new state and yields the previous one, so the condition holds
        // just when the state flips.
        if (CheckArenaTime() != std::exchange(wasOpen, CheckArenaTime())) {
            changes.push_back(Clock::Now().Format("%a %R"));
        }
    }
    EXPECT_THAT(changes, testing::ElementsAre("Mon 19:00", "Tue 19:00", "Thu 19:00", "Fri 19:00"));
}

TEST_F(ExtensionsTest, RoundsAndReadsNames) {
    // 0.5 * 16 + 2 * 4 + 10 = 26, with the coefficients given from the highest power down.
    EXPECT_EQ(QuadraticEquation({0.5f, 2, 10}, 4), 26);
    EXPECT_EQ(CustomRound(2.5, 0.5), 3);
    EXPECT_EQ(CustomRound(-2.2, 0.5), -3);
    EXPECT_EQ(SentenceCase("1 go. Now. ok"), "1 Go. Now. Ok");
    EXPECT_EQ(StringExtensions::ToEnum<Shape>("rOUND"), Shape::Round);
    EXPECT_FALSE(StringExtensions::IsEnum<Shape>("square"));
}

}  // namespace
}  // namespace redoubt
