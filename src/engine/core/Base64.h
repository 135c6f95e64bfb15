#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace redoubt {

/// Bytes as text, in the standard alphabet with padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> Decode(std::string_view text);
    /// Decodes into `bytes` with nothing allocated: false unless the text is Base64 of exactly that many.
    static bool DecodeInto(std::string_view text, std::span<char> bytes);
};

}  // namespace redoubt
