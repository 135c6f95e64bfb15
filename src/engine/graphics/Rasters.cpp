#include "engine/graphics/Rasters.h"

namespace redoubt {
namespace {

constexpr float kSmallestShared = 16;
constexpr int kLongestPicture = 2048;
/// Pictures that are scaled anyway are rarely worth more than this, and take long to rasterise.
constexpr float kLongestShared = 768;
constexpr float kLargestEm = 512;
constexpr float kEmSteps = 4;
constexpr int kLongestEdge = 32;
/// From this length on, rasterising takes long enough to be done in the background.
constexpr int kShortestInBackground = 256;
/// Small enough to be quick, large enough to show what is coming.
constexpr int kStandInLength = 128;

/// The shared sizes are 16, 24, 32, 48, 64, 96 and so on.
int SharedSize(float pixels, float most) {
    const float size = std::clamp(pixels, kSmallestShared, most);
    const float power = std::exp2(std::ceil(std::log2(size)));
    return ToInt(size <= power * 0.75f ? power * 0.75f : power);
}

TextureCache::Key PictureKey(const Picture& picture, int length, bool silhouette = false) {
    return picture.Fingerprint() + static_cast<TextureCache::Key>(length) * 2 + (silhouette ? 1 : 0);
}

/// The key with its length taken out again.
TextureCache::Key WithoutLength(TextureCache::Key key, int length) {
    return key - static_cast<TextureCache::Key>(length) * 2;
}

}  // namespace

const Patch* Rasters::ExactPicture(const Picture& picture, int length) {
    length = std::clamp(length, 1, kLongestPicture);
    const TextureCache::Key key = PictureKey(picture, length);
    if (const Patch* known = cache_.Find(key)) return known;

    const bool missedBefore = missing_.Repeats(picture.Fingerprint());
    const bool sameLength = missing_.Repeats(key);
    // A size that the changing ones share is rasterised for them anyway, and so is kept exact too.
    const bool keepsChanging = missedBefore && !sameLength && SharedSize(length, kLongestShared) != length;
    return keepsChanging ? nullptr : &Rasterised(picture, length, false);
}

const Patch& Rasters::ScalablePicture(const Picture& picture, float length, bool silhouette) {
    const int shared = SharedSize(length, kLongestShared);
    const TextureCache::Key key = PictureKey(picture, shared, silhouette);
    if (const Patch* known = cache_.Find(key)) return *known;
    return Rasterised(picture, shared, silhouette);
}

const Patch& Rasters::Rasterised(const Picture& picture, int length, bool silhouette) {
    const Key key = PictureKey(picture, length, silhouette);
    // The first frame has nothing before it to cover for a stand-in: the start is shown sharp at once.
    if (length < kShortestInBackground || isFirstFrame_) {
        return TakeIn(key, length, RasterJobs::Raster(picture, length, silhouette));
    }
    jobs_.Start(key, picture, length, silhouette);
    return StandIn(picture, silhouette);
}

const Patch& Rasters::StandIn(const Picture& picture, bool silhouette) {
    ++standInsShown_;
    const auto last = lastLengths_.find(PictureKey(picture, 0, silhouette));
    if (last != lastLengths_.end()) {
        if (const Patch* ready = cache_.Find(PictureKey(picture, last->second, silhouette))) return *ready;
    }
    const Key key = PictureKey(picture, kStandInLength, silhouette);
    if (const Patch* known = cache_.Find(key)) return *known;
    return cache_.Add(key, RasterJobs::Raster(picture, kStandInLength, silhouette));
}

void Rasters::NextFrame() {
    isFirstFrame_ = false;
    missing_.NextFrame();
    TakeInFinished(false);
}

void Rasters::AwaitPictures() {
    TakeInFinished(true);
}

void Rasters::TakeInFinished(bool wait) {
    jobs_.Collect([this](Key key, int length, const Bitmap& bitmap) { TakeIn(key, length, bitmap); }, wait);
    for (const auto& [picture, length] : lengthsThisFrame_) lastLengths_[picture] = length;
    lengthsThisFrame_.clear();
}

const Patch& Rasters::TakeIn(Key key, int length, const Bitmap& bitmap) {
    lengthsThisFrame_[WithoutLength(key, length)] = length;
    return cache_.Add(key, bitmap);
}

float Rasters::EmFor(float pixels, bool exact) {
    if (exact && pixels <= kLargestEm) return std::max(1.0f, std::round(pixels * kEmSteps) / kEmSteps);
    return static_cast<float>(SharedSize(pixels, kLargestEm));
}

TextureCache::Key Rasters::GlyphKey(FontWeight weight, char32_t character, float em, int shift) {
    using Key = TextureCache::Key;
    return Key{character} << 32 | ToInt<Key>(em * kEmSteps) << 8 | static_cast<Key>(weight) << 4 | shift;
}

Typeface::Glyph Rasters::GlyphShape(FontWeight weight, char32_t character, float em, int shift) {
    return Typeface::Of(weight).Rasterise(character, em, static_cast<float>(shift) / kShifts);
}

const Patch& Rasters::Glyph(FontWeight weight, char32_t character, float em, int shift) {
    const TextureCache::Key key = GlyphKey(weight, character, em, shift);
    if (const Patch* known = cache_.Find(key)) return *known;

    const auto glyph = GlyphShape(weight, character, em, shift);
    return cache_.Add(key, glyph.bitmap, glyph.offset);
}

const Patch& Rasters::GlyphEdge(FontWeight weight, char32_t character, float em, int shift, int reach) {
    // Characters stop below 1 << 21, which leaves the top of the key free.
    reach = std::clamp(reach, 1, kLongestEdge);
    const TextureCache::Key key = GlyphKey(weight, character, em, shift) | TextureCache::Key(reach) << 56;
    if (const Patch* known = cache_.Find(key)) return *known;

    const auto glyph = GlyphShape(weight, character, em, shift);
    if (glyph.bitmap.pixels.empty()) return cache_.Add(key, glyph.bitmap);
    return cache_.Add(key, glyph.bitmap.Spread(reach), glyph.offset - Vec2{static_cast<float>(reach)});
}

}  // namespace redoubt
