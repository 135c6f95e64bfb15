#pragma once

#include <string_view>

namespace redoubt {

/// The engine's log, written to standard error.
class Log {
public:
    static void Info(std::string_view message);
    /// Something that the game works around, and that should be mended.
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace redoubt
