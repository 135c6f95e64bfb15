/*
 * Converts a date to a quoted ISO string and back, with a default DateTime for unreadable text.
 */
#include "framework/prefs/JsonParse.h"

#include "engine/core/Text.h"

namespace redoubt {

std::string JsonParse::ToJson(DateTime time) {
    return '"' + time.ToIso() + '"';
}

DateTime JsonParse::DateFromJson(std::string_view text) {
    text = Trim(text);
    // A lone quote passes both quote tests, and size() - 2 would then wrap around.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return {};
    return DateTime::ParseIso(text.substr(1, text.size() - 2)).value_or(DateTime());
}

}  // namespace redoubt
