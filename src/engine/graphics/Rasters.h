#pragma once

#include "engine/graphics/Font.h"
#include "engine/graphics/FrameMemory.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RasterJobs.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Typeface.h"

namespace redoubt {

/// Chooses the sizes at which pictures and characters are rasterised. What holds still gets its exact size,
/// and is sharp. What grows, turns or glides shares a few sizes, and is scaled down from the next one up.
///
/// A large picture is rasterised in the background, after the first frame. Until it is ready, the same
/// picture at a size that is ready, or at a small one, stands in for it.
class Rasters {
public:
    /// How many places within a pixel a character can start at.
    static constexpr int kShifts = 4;

    explicit Rasters(TextureCache& cache) : cache_(cache) {}

    /// The picture with its longer side `length` pixels long, up to a limit; null while that keeps changing.
    const Patch* ExactPicture(const Picture& picture, int length);
    /// The picture at a shared size that is good for `length`; all in white if it is a `silhouette`.
    const Patch& ScalablePicture(const Picture& picture, float length, bool silhouette);

    /// The em at which to rasterise text that is drawn with an em of `pixels`.
    static float EmFor(float pixels, bool exact);
    const Patch& Glyph(FontWeight weight, char32_t character, float em, int shift);
    /// The character's shape grown by `reach` pixels: the edge that sets it off from a busy background.
    const Patch& GlyphEdge(FontWeight weight, char32_t character, float em, int shift, int reach);

    /// How often a stand-in has been drawn for a picture that wasn't ready.
    int StandInsShown() const { return standInsShown_; }

    /// While false, the pictures missing from the atlas are not noted for the next frame.
    void SetNoting(bool noting) { missing_.SetNoting(noting); }

    /// Takes in the pictures finished in the background.
    void NextFrame();
    /// Waits for the pictures being rasterised in the background, so that the next frame shows them.
    void AwaitPictures();

private:
    using Key = TextureCache::Key;

    static Key GlyphKey(FontWeight weight, char32_t character, float em, int shift);
    static Typeface::Glyph GlyphShape(FontWeight weight, char32_t character, float em, int shift);
    const Patch& Rasterised(const Picture& picture, int length, bool silhouette);
    const Patch& StandIn(const Picture& picture, bool silhouette);
    void TakeInFinished(bool wait);
    const Patch& TakeIn(Key key, int length, const Bitmap& bitmap);

    TextureCache& cache_;
    FrameMemory missing_;
    RasterJobs jobs_;
    bool isFirstFrame_ = true;
    int standInsShown_ = 0;
    /// For each picture and silhouette, the length of the one rasterised last before this frame, which
    /// stands in for it; and those rasterised in this frame, for the next. A frame that draws the same
    /// picture twice, the second time at a new size, draws the same stand-in for it both times.
    std::unordered_map<Key, int> lastLengths_, lengthsThisFrame_;
};

}  // namespace redoubt
