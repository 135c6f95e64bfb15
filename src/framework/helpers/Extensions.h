#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/NumberText.h"
#include "engine/time/DateTime.h"

/// The formats, rolls and curves that the whole game shares.
namespace redoubt::Extensions {

/// "9999", "12.3K", "2.5M", "1.2b", with the device's decimal separator.
std::string FormatNumber(double number);
/// A float below 10,000 shows only the digits that it really holds: "1.08".
std::string FormatNumber(float number);
std::string FormatNumber(std::integral auto number) {
    return FormatNumber(static_cast<double>(number));
}
/// "999", "1.5K", "1.23M", "4B", "2T", with a full stop on every device.
std::string FormatCompactNumber(double number);

/// Up when the fraction reaches `cutOff`, else down.
int CustomRound(double value, double cutOff);
/// An exact half goes to the even neighbour.
float Round(float value, int decimals);

/// "01:15", "01:02:05", "1d.01:01:01"
std::string Display(TimeSpan span);
/// "00:01:15", "1d, 01:01:01"
std::string GetDisplay(TimeSpan span);
/// "45s", "2m:5s", "1h:1m", "1d:1h"
std::string SecondsToTime(int seconds);
/// "05"
std::string ToTime(int number);

inline bool Chance(float percent) {
    return Random::Range(0.0f, 100.0f) < percent;
}

/// A point on the circle of that radius around the origin.
inline Vec2 GetRandomPosition(float range) {
    return Direction(Random::Range(0.0f, 360.0f)) * range;
}

template <class List>
typename List::value_type RandomValue(const List& list) {
    if (list.empty()) return {};
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

/// x·level² + y·level + z
inline float QuadraticEquation(Vec3 curve, int level) {
    const auto l = static_cast<float>(level);
    return curve.z + (curve.y * l + curve.x * l * l);
}

inline float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}

/// Whether the arena is open: for a day from Monday 19:00, and for a day from Thursday 19:00.
bool CheckArenaTime();
bool IsArenaTime(DateTime localTime);
/// The day on whose evening the arena's opening at that time began, were it open: it names the opening.
DateTime ArenaDay(DateTime localTime);

/// The member's name with blanks for underscores.
template <NamedEnum E>
std::string FormatEnumName(E value) {
    return ReplaceAll(EnumName(value), "_", " ");
}

/// Rich text in a colour, given as "RRGGBB".
std::string ToColor(std::string_view text, std::string_view hex);
std::string ForceSizeText(std::string_view text, int size);
/// With a capital at the start and after every full stop.
std::string SentenceCase(std::string text);
/// Reads "1.5-3". A part that is no number is 0.
Vec2 ParseVector2(std::string_view text);

}  // namespace redoubt::Extensions
