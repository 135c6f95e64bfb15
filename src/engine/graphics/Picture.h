#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace redoubt {

/// A cheap reference to a picture, which is rasterised when it is drawn and at the size it is drawn.
class Picture {
public:
    struct Source;

    /// No picture: draws nothing.
    Picture() = default;
    /// The asset "art/<name>.svg". Throws `AssetError` when there is none.
    static Picture Named(std::string_view name);
    /// Decodes a PNG or a JPEG; no picture when the bytes are neither.
    static Picture Decode(std::string_view bytes);

    /// The size that the picture gives for itself.
    Vec2 Size() const;
    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

private:
    friend class Painter;

    Source* source_ = nullptr;
};

}  // namespace redoubt
