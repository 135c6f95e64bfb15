#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// Hides keys and numbers from casual editing of the save. It is no protection against anyone who tries.
class EncodingData {
public:
    static std::string EncodeKey(std::string_view key);
    static std::string Encode(float value);
    /// An empty text is 0. Nothing when the text is not the encoding of a finite number.
    static std::optional<float> Decode(std::string_view text);
};

}  // namespace redoubt
