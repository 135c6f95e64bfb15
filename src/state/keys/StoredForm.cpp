/*
 * Turns dates into the text kept in the preferences and back. Both directions switch on the same
 * form, so a date must be read in the form it was written in; the numeric forms share one strict
 * parser.
 */
#include "state/keys/StoredForm.h"

#include <charconv>

#include "engine/platform/Device.h"
#include "framework/prefs/JsonParse.h"

namespace redoubt {
namespace {

/// 0, which stands for "not set", when the text is no whole number.
std::int64_t WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters make the result 0, so "12a" does not read as 12. A number too large for
    // 64 bits leaves the initial 0 in place.
    return end == text.data() + text.size() ? number : 0;
}

}  // namespace

std::string WriteDate(DateTime time, DateText form) {
    switch (form) {
        case DateText::Json: return JsonParse::ToJson(time);
        case DateText::RoundTrip: return time.ToRoundTrip();
        case DateText::Culture: return time.Format(Device::CurrentCulture().dateTimePattern);
        case DateText::DayStamp: return time.ToDayStamp();
        case DateText::UnixSeconds: return std::to_string(time.ToUnixSeconds());
        case DateText::Ticks: return std::to_string(time.Ticks());
        case DateText::Packed: return std::to_string(time.ToBinary());
    }
    return "";
}

DateTime ReadDate(std::string_view text, DateText form) {
    switch (form) {
        case DateText::Json: return JsonParse::DateFromJson(text);
        case DateText::RoundTrip:
        case DateText::DayStamp: return DateTime::ParseIso(text).value_or(DateTime());
        // Parsed with the device's present pattern, so text written under another culture may read
        // as not set.
        case DateText::Culture:
            return DateTime::Parse(text, Device::CurrentCulture().dateTimePattern).value_or(DateTime());
        case DateText::UnixSeconds:
            // Without this test, unreadable text would become the epoch; the epoch itself
            // therefore reads as not set too.
            return WholeNumber(text) != 0 ? DateTime::FromUnixSeconds(WholeNumber(text)) : DateTime();
        case DateText::Ticks: return DateTime::FromTicks(WholeNumber(text), DateTimeKind::Local);
        case DateText::Packed: return DateTime::FromBinary(WholeNumber(text));
    }
    return {};
}

}  // namespace redoubt
