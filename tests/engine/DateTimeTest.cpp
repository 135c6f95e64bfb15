/*
 * Checks dates and the clock against known days, texts and time zones. Most tests first simulate a
 * clock with an offset from UTC that is no whole hour, so that mixing up local time and UTC shows
 * in the minutes too. The one test of the real clock changes the zone of the process and therefore
 * runs in a child process.
 */
#include <gmock/gmock.h>

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"

namespace redoubt {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    // 23:30 on the 28th plus an hour is 00:30 on the 29th, as 2028 is a leap year. Date() then
    // drops the half hour.
    const DateTime leapDay = DateTime(2028, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leapDay.ToDayStamp(), "2028-02-29");
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(leapDay.Date(), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);

    // Steps far beyond the calendar don't overflow: upwards they stop in the year 9999, downwards
    // they give a date that counts as not set.
    EXPECT_EQ(leapDay.AddSeconds(1e300).Year(), 9999);
    EXPECT_FALSE(leapDay.AddDays(-1e300).IsSet());
}

TEST(DateTime, IsoTextKeepsTicksAndKind) {
    const AppScope scope;
    // Local 10:00 at -03:30 is 13:30 in UTC, which the texts below show.
    Clock::Simulate(DateTime(2027, 3, 1, 10), TimeSpan::FromHours(-3.5));
    const std::pair<DateTime, std::string> cases[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {Clock::Now().AddSeconds(0.25), "2027-03-01T10:00:00.25-03:30"},
        {Clock::UtcNow() + TimeSpan::FromTicks(599'999'999), "2027-03-01T13:30:59.9999999Z"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToIso(), text);
        // Three ways back, each of which must keep the kind as well as the ticks: the short text,
        // the binary number and the round-trip text.
        for (const DateTime back : {DateTime::ParseIso(text).value(), DateTime::FromBinary(time.ToBinary()),
                                    DateTime::ParseIso(time.ToRoundTrip()).value()}) {
            EXPECT_EQ(back.Ticks(), time.Ticks()) << text;
            EXPECT_EQ(back.Kind(), time.Kind()) << text;
        }
    }
    // Another offset for the same moment: 20:30 at +07:00 is 13:30 in UTC, thus 10:00 on the
    // simulated clock.
    EXPECT_EQ(DateTime::ParseIso("2027-03-01T20:30:00+07:00"), Clock::Now());
}

TEST(DateTime, ReadsIsoTextAsThePatternsDo) {
    const AppScope scope;
    Clock::Simulate(DateTime(2027, 3, 1, 10), TimeSpan::FromHours(5.75));
    const std::pair<const char*, const char*> cases[] = {
        {"2028-02-29", "%F"},
        {"9999-12-31T23:59:59.9999999", "%FT%T"},
        {"2027-03-01T00:00:00.5Z", "%FT%TZ"},
        {"2027-03-01T00:00:00.000001-11:45", "%FT%T%Ez"},
        {"2027-01-01T00:30:00+01:00", "%FT%T%Ez"},
    };
    for (const auto& [text, pattern] : cases) {
        std::optional<DateTime> expected = DateTime::Parse(text, pattern);
        ASSERT_TRUE(expected) << text;
        // With an offset in the text, the pattern yields the moment in UTC, which ParseIso hands
        // out as local time. 00:30 at +01:00 on 1 January is 23:30 in UTC the day before, and
        // 05:15 on 1 January at the simulated +05:45.
        if (std::string_view(pattern).ends_with('z')) {
            expected = DateTime::FromTicks(expected->Ticks(), DateTimeKind::Utc).ToLocalTime();
        } else if (std::string_view(pattern).ends_with('Z')) {
            expected = DateTime::FromTicks(expected->Ticks(), DateTimeKind::Utc);
        }
        const std::optional<DateTime> read = DateTime::ParseIso(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->Ticks(), expected->Ticks()) << text;
        EXPECT_EQ(read->Kind(), expected->Kind()) << text;
    }
}

TEST(DateTime, RefusesTextThatIsNoDate) {
    // Among them are a 29 February outside a leap year, an hour without minutes, a sign without an
    // offset and a year of too many digits.
    for (const char* text : {"", "soon", "2027-02-30", "2027-02-29", "2027-03-01T25:00:00", "2027-03-01T10",
                             "2027-03-01 x", "2027-03-01T10:00:00+", "99999999999-01-01"}) {
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    }
}

TEST(Clock, TheRealOneFollowsSummerTime) {
    const AppScope scope;
    const auto inMadrid = [] {
        // The rules are spelt out in the variable itself: summer time begins on the last Sunday of
        // March, in 2027 the 28th. tzset makes the C library take them up.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // On the night of the change, 01:30 is still winter time and 03:30 is summer time.
        const bool holds =
            DateTime(2027, 3, 28, 1, 30, 0, DateTimeKind::Local).ToIso() == "2027-03-28T01:30:00+01:00" &&
            DateTime(2027, 3, 28, 1, 30, 0, DateTimeKind::Utc).ToLocalTime() == DateTime(2027, 3, 28, 3, 30);
        // Leaves the child at once with the verdict as its exit code, the one thing the parent
        // sees.
        _exit(holds ? 0 : 1);
    };
    EXPECT_EXIT(inMadrid(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace redoubt
