#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Table.h"
#include "engine/time/DateTime.h"

namespace redoubt {

/// JSON that the game did not author, such as stored dates and downloads. Reading never fails outward.
class JsonParse {
public:
    static std::string ToJson(DateTime time);
    /// A date that is not set when the text holds none.
    static DateTime DateFromJson(std::string_view text);

    /// The record that `read` makes of the document; nothing when the text is no JSON or lacks what is read.
    template <class Read>
    static auto FromJson(std::string_view text, Read read) {
        using Record = std::optional<decltype(read(std::declval<const Table&>()))>;
        try {
            return Record(read(Table::Parse(text, "JSON")));
        } catch (const std::exception&) {
            return Record();
        }
    }
};

}  // namespace redoubt
