/*
 * Turns calendar dates, Unix seconds, packed numbers and ISO text into ticks counted from
 * 0001-01-01, and back. Results pass through `FromTicks`, which keeps them within the calendar.
 * `ParseIso` tries `ReadQuickly` first and falls back to the stream parser in `Parse`. Conversions
 * between local time and UTC ask `Clock::UtcOffset`, which itself calls `ToUnixSeconds`; so the
 * time handed to it must be of kind Utc, or the two would call each other without end.
 */
#include "engine/time/DateTime.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/time/Clock.h"

namespace redoubt {
namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using Instant = date::sys_time<Tick>;

constexpr Instant kFirst = date::sys_days(date::year(1) / 1 / 1);
constexpr Instant kLast = date::sys_days(date::year(10000) / 1 / 1) - Tick(1);
// The calendar's last tick is about 3.2e18, below 2^62 (about 4.6e18), which leaves the top two
// bits free for the kind.
constexpr int kKindShift = 62;

Instant InstantOf(DateTime time) {
    return kFirst + Tick(time.Ticks());
}

date::sys_days DayOf(DateTime time) {
    return date::floor<date::days>(InstantOf(time));
}

// The sign is written apart from the digits because the parts of a negative span are themselves
// negative, and an offset of -00:30 has no hour to carry the sign.
std::string ZoneSuffix(DateTime time) {
    if (time.Kind() == DateTimeKind::Unspecified) return "";
    if (time.Kind() == DateTimeKind::Utc) return "Z";
    const TimeSpan offset = time - time.ToUniversalTime();
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

/// Reads `count` digits from the front of `text`, and moves past them.
std::optional<int> TakeDigits(std::string_view& text, std::size_t count) {
    // A failed read leaves `text` where it was. Signs and spaces are refused, not skipped.
    if (text.size() < count) return std::nullopt;
    int number = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        number = number * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return number;
}

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

/// A time as `DateTime::ToIso` writes it, read without the general parser, which the game would otherwise
/// run for every kill that checks a stored date. Anything else, valid or not, is left to the general one.
struct QuickIso {
    Instant instant;
    /// Unspecified without a zone, Utc for "Z", Local for an offset.
    DateTimeKind kind = DateTimeKind::Unspecified;
    /// East of Greenwich.
    int offsetMinutes = 0;
};

// Answering nothing means "ask the general parser", not "invalid". The view is a copy, so the
// caller still has the whole text for that second try.
std::optional<QuickIso> ReadQuickly(std::string_view text) {
    const auto year = TakeDigits(text, 4);
    if (!year || *year < 1 || !Take(text, '-')) return std::nullopt;
    const auto month = TakeDigits(text, 2);
    if (!month || !Take(text, '-')) return std::nullopt;
    const auto day = TakeDigits(text, 2);
    if (!day) return std::nullopt;
    const date::year_month_day date{date::year(*year), date::month(*month), date::day(*day)};
    // Refuses days that the month doesn't have, such as February 30.
    if (!date.ok()) return std::nullopt;
    QuickIso read{date::sys_days(date)};
    if (text.empty()) return read;

    if (!Take(text, 'T')) return std::nullopt;
    const auto hour = TakeDigits(text, 2);
    if (!hour || *hour > 23 || !Take(text, ':')) return std::nullopt;
    const auto minute = TakeDigits(text, 2);
    if (!minute || *minute > 59 || !Take(text, ':')) return std::nullopt;
    const auto second = TakeDigits(text, 2);
    if (!second || *second > 59) return std::nullopt;
    read.instant += std::chrono::hours(*hour) + std::chrono::minutes(*minute) + std::chrono::seconds(*second);
    if (Take(text, '.')) {
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000,
        // which makes 2,500,000 ticks.
        std::int64_t scale = TimeSpan::kTicksPerSecond, ticks = 0;
        std::size_t digits = 0;
        for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
            if (scale == 1) return std::nullopt;  // Finer than a tick.
            scale /= 10;
            ticks += (text[digits] - '0') * scale;
        }
        if (digits == 0) return std::nullopt;
        text.remove_prefix(digits);
        read.instant += Tick(ticks);
    }
    if (text.empty()) return read;

    if (text == "Z") {
        read.kind = DateTimeKind::Utc;
        return read;
    }
    const bool east = text.front() == '+';
    if (!east && text.front() != '-') return std::nullopt;
    text.remove_prefix(1);
    const auto offsetHours = TakeDigits(text, 2);
    if (!offsetHours || *offsetHours > 23 || !Take(text, ':')) return std::nullopt;
    const auto offsetMinutes = TakeDigits(text, 2);
    if (!offsetMinutes || *offsetMinutes > 59 || !text.empty()) return std::nullopt;
    read.kind = DateTimeKind::Local;
    // The sign covers hours and minutes together: "-03:30" gives -210.
    read.offsetMinutes = (east ? 1 : -1) * (*offsetHours * 60 + *offsetMinutes);
    return read;
}

std::string WithFraction(DateTime time) {
    // `Format` stops at whole seconds, so the fraction is added here, padded to seven digits:
    // 2,500,000 ticks become ".2500000".
    return fmt::format("{}.{:07}", time.Format("%FT%T"), time.Ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The time of day is simply added to midnight, so an hour of 24 runs on into the next day.
    const Instant instant = date::sys_days(date::year(year) / month / day) + std::chrono::hours(hour) +
                            std::chrono::minutes(minute) + std::chrono::seconds(second);
    *this = FromTicks((instant - kFirst).count(), kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    // Sums and differences of dates come through here too, so they stop at the calendar's ends
    // instead of leaving it. Anything before year 1 becomes 0, which `IsSet` reads as not set.
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, (kLast - kFirst).count());
    time.kind_ = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Bounded before the conversion to ticks, which multiplies by ten million and would overflow
    // for large inputs. `FromTicks` then does the exact clamping.
    constexpr std::int64_t kFarthest = date::floor<std::chrono::seconds>(kLast - kFirst).count();
    const Instant instant(std::chrono::seconds(std::clamp(seconds, -kFarthest, kFarthest)));
    return FromTicks((instant - kFirst).count(), DateTimeKind::Utc);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    // The shift is unsigned so that the top bit isn't copied downwards. Two bits can also hold 3,
    // which is no kind; it is read as 2, Local.
    const auto kind = std::min<std::uint64_t>(static_cast<std::uint64_t>(packed) >> kKindShift, 2);
    return FromTicks(packed & ((std::int64_t{1} << kKindShift) - 1), static_cast<DateTimeKind>(kind));
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(date::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(date::year_month_day(DayOf(*this)).day());
}

Weekday DateTime::DayOfWeek() const {
    // Both encodings count from Sunday as 0.
    return static_cast<Weekday>(date::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The reading is marked Utc for the lookup, whatever its kind was, because the offset is asked
    // for by UTC instant.
    return FromTicks(ticks_ + Clock::UtcOffset(FromTicks(ticks_, DateTimeKind::Utc)).Ticks(),
                     DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the instant we are looking for; a first guess settles summer time.
    const DateTime reading = FromTicks(ticks_, DateTimeKind::Utc);
    // Take a zone that goes from +1 to +2 at 01:00 UTC, and the local time 01:30 that day. Read as
    // UTC, 01:30 gives +2, which is wrong; 01:30 less two hours is 23:30 the day before, which
    // gives +1, and the answer is 00:30 UTC.
    return reading - Clock::UtcOffset(reading - Clock::UtcOffset(reading));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, also before 1970: half a second before the epoch is -1, not 0.
    return date::floor<std::chrono::seconds>(InstantOf(ToUniversalTime())).time_since_epoch().count();
}

std::int64_t DateTime::ToBinary() const {
    // Local is 2, which sets the sign bit, so packed local times are negative numbers.
    // `FromBinary` undoes this.
    return ticks_ | static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift);
}

std::string DateTime::ToDayStamp() const {
    return Format("%F");
}

std::string DateTime::ToIso() const {
    std::string text = WithFraction(*this);
    // The fraction is always there at this point, so the trimming stops at its point at the latest
    // and can't eat zeros of the seconds. "10:00:00.0000000" becomes "10:00:00.", and the next
    // line drops the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + ZoneSuffix(*this);
}

std::string DateTime::ToRoundTrip() const {
    return WithFraction(*this) + ZoneSuffix(*this);
}

std::string DateTime::Format(const std::string& pattern) const {
    return date::format(std::locale::classic(), pattern, date::floor<std::chrono::seconds>(InstantOf(*this)));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (const std::optional<QuickIso> read = ReadQuickly(text)) {
        if (read->kind == DateTimeKind::Unspecified) return FromTicks((read->instant - kFirst).count());
        // An offset east is ahead of UTC, so it is taken off: 10:00+01:00 is 09:00 UTC.
        const Instant universal = read->instant - std::chrono::minutes(read->offsetMinutes);
        const DateTime utc = FromTicks((universal - kFirst).count(), DateTimeKind::Utc);
        return read->kind == DateTimeKind::Utc ? utc : utc.ToLocalTime();
    }

    const std::size_t time = text.find('T');
    if (time == std::string_view::npos) return Parse(text, "%F");
    // Searched from the 'T' on, since the dashes of the date would otherwise pass for a zone.
    const std::size_t zone = text.find_first_of("Z+-", time);
    if (zone == std::string_view::npos) return Parse(text, "%FT%T");

    const bool isUtc = text[zone] == 'Z';
    const std::optional<DateTime> parsed = Parse(text, isUtc ? "%FT%TZ" : "%FT%T%Ez");
    if (!parsed) return std::nullopt;
    // `%Ez` has already taken the offset off, so the ticks are UTC in both cases; only the kind is
    // still to be set.
    const DateTime utc = FromTicks(parsed->Ticks(), DateTimeKind::Utc);
    return isUtc ? utc : utc.ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const std::string& pattern) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Instant instant;
    date::from_stream(stream, pattern.c_str(), instant);
    // Text left over after the pattern counts as a failure, so "2027-03-01x" isn't read as a day.
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return FromTicks((instant - kFirst).count());
}

}  // namespace redoubt
