#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Math.h"

namespace redoubt {

struct Bitmap;

/// A cheap reference to a picture, which is rasterised when it is drawn and at the size it is drawn.
class Picture {
public:
    struct Source;

    /// No picture: draws nothing.
    Picture() = default;
    /// The asset "art/<name>.svg". Throws `AssetError` when there is none.
    static Picture Named(std::string_view name);
    /// Decodes a PNG or a JPEG; no picture when the bytes are neither, or say that it is more than 2048
    /// pixels wide or high.
    static Picture Decode(std::string_view bytes);

    /// The size that the picture gives for itself.
    Vec2 Size() const;
    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The same for pictures of the same content, also after a restart.
    std::size_t Fingerprint() const;
    /// The picture with its longer side `length` pixels long. A decoded one is never enlarged.
    Bitmap Rasterise(int length) const;

private:
    explicit Picture(const Source& source) : source_(&source) {}

    const Source* source_ = nullptr;
};

}  // namespace redoubt
