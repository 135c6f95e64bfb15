#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// Bytes as text, in the standard alphabet with padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace redoubt
