/*
 * Turns numbers, time spans and strings into display text, and works out when the arena is open.
 * CheckArenaTime reads the clock and hands the time to IsArenaTime, which relies on ArenaDay. The
 * number formats test their units from the largest down, so the first match wins.
 */
#include "framework/helpers/Extensions.h"

#include <fmt/core.h>

#include "engine/time/Clock.h"

namespace redoubt::Extensions {
namespace {

constexpr double kFirstShortened = 10'000;
constexpr int kArenaHour = 19;

std::string HoursMinutesSeconds(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

std::string FormatNumber(double number) {
    if (number >= 1e9) return ToRoundedText(number / 1e9, 1) + "b";
    if (number >= 1e6) return ToRoundedText(number / 1e6, 1) + "M";
    if (number >= kFirstShortened) return ToRoundedText(number / 1e3, 1) + "K";
    return ToText(number);
}

std::string FormatNumber(float number) {
    // Widening a small float to double would expose digits that it doesn't hold, such as
    // 1.0800000429 for 1.08f, so it is written as a float.
    return number >= kFirstShortened ? FormatNumber(static_cast<double>(number)) : ToText(number);
}

std::string FormatCompactNumber(double number) {
    constexpr std::pair<double, char> kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    const Culture invariant;
    for (const auto& [unit, suffix] : kUnits) {
        if (number >= unit) return ToRoundedText(number / unit, 2, invariant) + suffix;
    }
    return ToRoundedText(number, 2, invariant);
}

int CustomRound(double value, double cutOff) {
    // With a cutOff of 0.5, 2.75 gives 3 and 2.25 gives 2.
    return ToInt(std::fmod(value, 1) >= cutOff ? std::ceil(value) : std::floor(value));
}

float Round(float value, int decimals) {
    const float scale = Pow(10, decimals);
    // For 0.125 and two decimals, 12.5 goes to the even 12, which gives 0.12.
    return std::nearbyint(value * scale) / scale;
}

std::string Display(TimeSpan span) {
    if (span.Days() != 0) return fmt::format("{}d.{}", span.Days(), HoursMinutesSeconds(span));
    if (span.Hours() != 0) return HoursMinutesSeconds(span);
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string GetDisplay(TimeSpan span) {
    return (span.Days() > 0 ? fmt::format("{}d, ", span.Days()) : "") + HoursMinutesSeconds(span);
}

// Shows at most the two largest units and cuts the rest: 3,725 seconds become "1h:2m".
std::string SecondsToTime(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() > 0) return fmt::format("{}d:{}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{}h:{}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}m:{}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

std::string ToTime(int number) {
    return fmt::format("{:02}", number);
}

bool CheckArenaTime() {
    return IsArenaTime(Clock::Now());
}

bool IsArenaTime(DateTime localTime) {
    const Weekday opened = ArenaDay(localTime).DayOfWeek();
    return opened == Weekday::Monday || opened == Weekday::Thursday;
}

DateTime ArenaDay(DateTime localTime) {
    // Moving the time back 19 hours fits an opening into one calendar day: Monday 19:00 becomes
    // Monday 00:00 and Tuesday 18:59 becomes Monday 23:59, so both give Monday.
    return localTime.AddHours(-kArenaHour).Date();
}

std::string ToColor(std::string_view text, std::string_view hex) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

std::string ForceSizeText(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string SentenceCase(std::string text) {
    bool atStart = true;
    for (char& character : text) {
        const bool isLower = character >= 'a' && character <= 'z';
        if (isLower && atStart) character -= 'a' - 'A';
        // Digits and blanks leave atStart set, so "go. 3 cats" becomes "Go. 3 Cats".
        if (isLower || (character >= 'A' && character <= 'Z')) atStart = false;
        if (character == '.') atStart = true;
    }
    return text;
}

Vec2 ParseVector2(std::string_view text) {
    // The first dash separates the parts, so the first number can't carry a minus sign. Without a
    // dash the whole text is the first number: "5" gives {5, 0}.
    const std::size_t dash = text.find('-');
    const std::string_view second = dash == std::string_view::npos ? "" : text.substr(dash + 1);
    return {ParseNumber(text.substr(0, dash)).value_or(0), ParseNumber(second).value_or(0)};
}

}  // namespace redoubt::Extensions
