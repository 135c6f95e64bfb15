/*
 * Keeps the source of each picture in one of two maps, SVG text by name and decoded bitmaps by a
 * hash of their bytes, while a `Picture` only points to its entry. Entries must therefore stay
 * where they are, and unchanged once handed out, since rasters read them on other threads. The
 * maps have no lock of their own: `Named`, `Take` and the start of a decoding belong on one
 * thread, and only the decoding itself runs elsewhere.
 */
#include "engine/graphics/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <pugixml.hpp>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageHeader.h"

namespace redoubt {

// Holds either `svg` or `decoded`; `Rasterise` tells them apart by whether `svg` is empty.
struct Picture::Source {
    std::size_t fingerprint = 0;
    Vec2 size{0, 0};
    std::string file;
    std::string svg;
    Bitmap decoded;
};

namespace {

/// Larger is surely no picture for this screen, and its decoding alone would stall the game.
constexpr int kLongestDecodedSide = 2048;

struct Pictures {
    TextMap<Picture::Source> named;
    std::unordered_map<std::size_t, Picture::Source> decoded;
};

// The stream reads `bytes` in place, so they have to outlive the call to `read`, which must leave
// closing the stream to this function.
SdlPointer<SDL_Surface> ReadBytes(std::string_view bytes, auto read) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SdlPointer<SDL_Surface> surface(read(stream));
    SDL_RWclose(stream);
    return surface;
}

Vec2 DeclaredSize(const pugi::xml_node& svg) {
    const Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    const std::vector<std::string_view> box = Words(svg.attribute("viewBox").value());
    // The view box counts only when neither side is given: "0 0 24 32" then means 24 by 32.
    if (size != Vec2{0, 0} || box.size() != 4) return size;
    return {ParseNumber(box[2]).value_or(0), ParseNumber(box[3]).value_or(0)};
}

Picture::Source LoadSvg(std::string_view name) {
    Picture::Source source;
    source.file = Assets::PictureFile(name);
    source.svg = Assets::Read(source.file);
    source.fingerprint = TextHash{}(source.svg);

    pugi::xml_document document;
    // Parses a copy, which leaves the text whole for rasterising later.
    const pugi::xml_parse_result parsed = document.load_buffer(source.svg.data(), source.svg.size());
    if (!parsed) throw AssetError(source.file, parsed.description());
    source.size = DeclaredSize(document.child("svg"));
    // Also catches a document without an <svg>, whose missing attributes read as 0.
    if (!(source.size.x > 0 && source.size.y > 0))
        throw AssetError(source.file, "it has no <svg> with a size");
    return source;
}

std::optional<Bitmap> DecodeBitmap(std::string bytes) {
    // Reads the size the bytes declare first, so that a huge picture is turned away before any
    // decoding.
    const std::optional<PixelSize> size = DeclaredPixelSize(bytes);
    if (!size || std::max(size->width, size->height) > kLongestDecodedSide) return std::nullopt;

    // The decoders set themselves up on first use, which is not safe on two threads at once.
    static std::mutex decoding;
    const std::scoped_lock lock(decoding);
    const auto surface = ReadBytes(bytes, [](SDL_RWops* stream) -> SDL_Surface* {
        if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
        return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
    });
    if (!surface) return std::nullopt;
    return Bitmap::From(*surface);
}

}  // namespace

Picture Picture::Named(std::string_view name) {
    auto& named = AppState<Pictures>().named;
    const auto known = named.find(name);
    // `LoadSvg` throws before anything is added, so a name that failed is tried afresh next time.
    return Picture((known != named.end() ? known : named.emplace(name, LoadSvg(name)).first)->second);
}

PictureDecoding::PictureDecoding(std::string bytes) : fingerprint_(TextHash{}(bytes)) {
    // Bytes that are already decoded start no thread: the future stays invalid, and `IsDone` is
    // true at once.
    if (!AppState<Pictures>().decoded.contains(fingerprint_))
        bitmap_ = std::async(std::launch::async, DecodeBitmap, std::move(bytes));
}

bool PictureDecoding::IsDone() const {
    return !bitmap_.valid() || bitmap_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Picture PictureDecoding::Take() {
    auto& decoded = AppState<Pictures>().decoded;
    if (bitmap_.valid()) {
        // `get` empties the future, so a later call goes straight to the lookup below.
        std::optional<Bitmap> bitmap = bitmap_.get();
        if (!bitmap) return {};
        // The same bytes decoded twice at once keep the first: a raster may be reading it in the background.
        const auto [source, isNew] = decoded.try_emplace(fingerprint_);
        if (isNew) {
            source->second.fingerprint = fingerprint_;
            // Has to be read before the next line moves the bitmap away.
            source->second.size = bitmap->Size();
            source->second.decoded = std::move(*bitmap);
        }
    }
    const auto known = decoded.find(fingerprint_);
    return known != decoded.end() ? Picture(known->second) : Picture();
}

Vec2 Picture::Size() const {
    return source_ ? source_->size : Vec2{0, 0};
}

std::size_t Picture::Fingerprint() const {
    return source_ ? source_->fingerprint : 0;
}

Bitmap Picture::Rasterise(int length) const {
    const Vec2 size = source_->size;
    if (source_->svg.empty()) {
        // 1000 by 500 at length 400 becomes 400 by 200; at length 3000 the factor stops at 1. A
        // very thin picture keeps at least one pixel across.
        const Vec2 fitted = size * std::min(1.0f, static_cast<float>(length) / std::max(size.x, size.y));
        return source_->decoded.Shrunk(std::max(1, ToInt(fitted.x + 0.5f)),
                                       std::max(1, ToInt(fitted.y + 0.5f)));
    }

    const auto surface = ReadBytes(source_->svg, [&](SDL_RWops* stream) {
        // Only the longer side is given; the 0 lets the loader work out the other in proportion.
        return size.x >= size.y ? IMG_LoadSizedSVG_RW(stream, length, 0)
                                : IMG_LoadSizedSVG_RW(stream, 0, length);
    });
    if (!surface) throw AssetError(source_->file, IMG_GetError());
    return Bitmap::From(*surface);
}

}  // namespace redoubt
