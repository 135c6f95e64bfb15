#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// A missing or malformed asset. The game cannot go on without it.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view problem);
};

/// The handlers and routines that ended with an exception.
class Failures {
public:
    static void Record(const std::exception& error);
    /// The messages recorded since the last call.
    static std::vector<std::string> Take();
    /// Whether any of them was an `AssetError`.
    static bool AnyFatal();
};

/// Runs a handler so that an exception ends the handler and nothing else.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Failures::Record(error);
    }
}

}  // namespace redoubt
