#pragma once

#include <optional>

namespace redoubt {

/// The highest values that the tables let the members of a family of stored numbers reach, by key and member.
/// The rules that read those tables set them as they load, for as long as the app runs.
class TableCaps {
public:
    /// Keeps the higher of two caps of one member.
    static void Set(const void* key, int member, double highest);
    static std::optional<double> Of(const void* key, int member);
};

}  // namespace redoubt
