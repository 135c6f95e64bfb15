#pragma once

#include <optional>
#include <string_view>

namespace redoubt {

/// How many pixels wide and high a picture is.
struct PixelSize {
    int width = 0, height = 0;
};

/// The size that the header of a PNG or a JPEG gives, read without decoding anything; nothing when the bytes
/// are neither or cut short before the size.
std::optional<PixelSize> DeclaredPixelSize(std::string_view bytes);

}  // namespace redoubt
