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
constexpr int kKindShift = 62;

Instant InstantOf(DateTime time) {
    return kFirst + Tick(time.Ticks());
}

date::sys_days DayOf(DateTime time) {
    return date::floor<date::days>(InstantOf(time));
}

std::string ZoneSuffix(DateTime time) {
    if (time.Kind() == DateTimeKind::Unspecified) return "";
    if (time.Kind() == DateTimeKind::Utc) return "Z";
    const TimeSpan offset = time - time.ToUniversalTime();
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string WithFraction(DateTime time) {
    return fmt::format("{}.{:07}", time.Format("%FT%T"), time.Ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const Instant instant = date::sys_days(date::year(year) / month / day) + std::chrono::hours(hour) +
                            std::chrono::minutes(minute) + std::chrono::seconds(second);
    *this = FromTicks((instant - kFirst).count(), kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, (kLast - kFirst).count());
    time.kind_ = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kFarthest = date::floor<std::chrono::seconds>(kLast - kFirst).count();
    const Instant instant(std::chrono::seconds(std::clamp(seconds, -kFarthest, kFarthest)));
    return FromTicks((instant - kFirst).count(), DateTimeKind::Utc);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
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
    return static_cast<Weekday>(date::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return FromTicks(ticks_ + Clock::UtcOffset(FromTicks(ticks_, DateTimeKind::Utc)).Ticks(),
                     DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the instant we are looking for; a first guess settles summer time.
    const DateTime reading = FromTicks(ticks_, DateTimeKind::Utc);
    return reading - Clock::UtcOffset(reading - Clock::UtcOffset(reading));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return date::floor<std::chrono::seconds>(InstantOf(ToUniversalTime())).time_since_epoch().count();
}

std::int64_t DateTime::ToBinary() const {
    return ticks_ | static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift);
}

std::string DateTime::ToDayStamp() const {
    return Format("%F");
}

std::string DateTime::ToIso() const {
    std::string text = WithFraction(*this);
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
    const std::size_t time = text.find('T');
    if (time == std::string_view::npos) return Parse(text, "%F");
    const std::size_t zone = text.find_first_of("Z+-", time);
    if (zone == std::string_view::npos) return Parse(text, "%FT%T");

    const bool isUtc = text[zone] == 'Z';
    const std::optional<DateTime> parsed = Parse(text, isUtc ? "%FT%TZ" : "%FT%T%Ez");
    if (!parsed) return std::nullopt;
    const DateTime utc = FromTicks(parsed->Ticks(), DateTimeKind::Utc);
    return isUtc ? utc : utc.ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const std::string& pattern) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Instant instant;
    date::from_stream(stream, pattern.c_str(), instant);
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return FromTicks((instant - kFirst).count());
}

}  // namespace redoubt
