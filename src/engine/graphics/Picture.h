#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace redoubt {

/// A cheap reference to a picture, which is rasterised when it is drawn and at the size it is drawn.
class Picture {
public:
    struct Source;

    /// No picture: draws nothing.
    Picture() = default;
    /// The asset "art/<name>.svg". Throws `AssetError` when there is none.
    static Picture Named(std::string_view name);

    /// The size that the picture gives for itself.
    Vec2 Size() const;
    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The same for pictures of the same content, also after a restart.
    std::size_t Fingerprint() const;
    /// The picture with its longer side `length` pixels long. A decoded one is never enlarged.
    Bitmap Rasterise(int length) const;

private:
    friend class PictureDecoding;

    explicit Picture(const Source& source) : source_(&source) {}

    const Source* source_ = nullptr;
};

/// Decodes a PNG or a JPEG on a thread of its own, so that a large one never holds up a frame. Bytes that are
/// neither, or that say they are more than 2048 pixels wide or high, give no picture.
class PictureDecoding {
public:
    explicit PictureDecoding(std::string bytes);

    bool IsDone() const;
    /// The picture, once it is done; it waits otherwise. On the main thread only.
    Picture Take();

private:
    std::size_t fingerprint_;
    std::future<std::optional<Bitmap>> bitmap_;
};

}  // namespace redoubt
