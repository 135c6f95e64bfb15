#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace redoubt {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a wall clock, in ticks of 100 ns since 0001-01-01; arithmetic stops at the years 1 and 9999.
/// Comparisons and differences look at the reading alone, so convert before mixing local and UTC times.
class DateTime {
public:
    /// 0001-01-01 00:00:00, which stands for "not set".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromBinary(std::int64_t packed);

    bool IsSet() const { return ticks_ != 0; }
    DateTime Or(DateTime whenNotSet) const { return IsSet() ? *this : whenNotSet; }
    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// A time of unspecified kind is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    std::int64_t ToUnixSeconds() const;
    /// Kind and ticks in one number.
    std::int64_t ToBinary() const;
    /// "2027-03-01"
    std::string ToDayStamp() const;
    /// "2027-03-01T10:00:00.25+01:00": ISO 8601 without the fraction's trailing zeros.
    std::string ToIso() const;
    /// "2027-03-01T10:00:00.2500000+01:00": ISO 8601 with all seven digits.
    std::string ToRoundTrip() const;
    /// To the second, by a `strftime` pattern.
    std::string Format(const std::string& pattern) const;

    /// Reads a day stamp or either ISO form. A time with an offset becomes local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    static std::optional<DateTime> Parse(std::string_view text, const std::string& pattern);

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace redoubt
