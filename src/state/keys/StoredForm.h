#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/time/DateTime.h"
#include "framework/prefs/SavePrefs.h"

namespace redoubt {

/// How a value lies in the preferences. `int`, `float`, `bool` and enums are scrambled numbers; the other
/// forms lie under the plain key and are named by the tags below.
template <class T>
struct StoredForm {
    using Value = T;
    using Initial = T;

    static T Read(const NumberKey& key, T initial) {
        if constexpr (std::is_same_v<T, float>) {
            return SavePrefs::GetFloat(key, initial);
        } else if constexpr (std::is_same_v<T, bool>) {
            return SavePrefs::GetInt(key, initial) == 1;
        } else {
            const auto value = static_cast<T>(SavePrefs::GetInt(key, static_cast<int>(initial)));
            if constexpr (NamedEnum<T>) {
                // A number that names no member reads as none was stored.
                if (std::ranges::count(EnumValues<T>(), value) == 0) return initial;
            }
            return value;
        }
    }

    static void Write(const NumberKey& key, T value) { SavePrefs::SetFloat(key, static_cast<float>(value)); }
    static const PreferenceKey& EntryOf(const NumberKey& key) { return key.encoded; }
};

struct PlainInt;
struct PlainText;

enum class DateText { Json, RoundTrip, Culture, DayStamp, UnixSeconds, Ticks, Packed };

/// A date in one of the text forms. A text that can't be parsed reads as a date that is not set.
template <DateText kText>
struct PlainDate;

using JsonDate = PlainDate<DateText::Json>;

std::string WriteDate(DateTime time, DateText form);
DateTime ReadDate(std::string_view text, DateText form);

template <class V, class I = V>
struct PlainForm {
    using Value = V;
    using Initial = I;

    static const PreferenceKey& EntryOf(const NumberKey& key) { return key.plain; }
};

template <>
struct StoredForm<PlainInt> : PlainForm<int> {
    static int Read(const NumberKey& key, int initial) { return Preferences::GetInt(key.plain, initial); }
    static void Write(const NumberKey& key, int value) { Preferences::SetInt(key.plain, value); }
};

template <>
struct StoredForm<PlainText> : PlainForm<std::string, std::string_view> {
    static std::string Read(const NumberKey& key, std::string_view initial) {
        return SavePrefs::GetString(key.plain, initial);
    }
    static void Write(const NumberKey& key, const std::string& text) {
        SavePrefs::SetString(key.plain, text);
    }
};

template <DateText kText>
struct StoredForm<PlainDate<kText>> : PlainForm<DateTime> {
    static DateTime Read(const NumberKey& key, DateTime initial) {
        const auto* text = std::get_if<std::string>(Preferences::Find(key.plain));
        return text ? ReadDate(*text, kText) : initial;
    }
    static void Write(const NumberKey& key, DateTime time) {
        SavePrefs::SetString(key.plain, WriteDate(time, kText));
    }
};

}  // namespace redoubt
