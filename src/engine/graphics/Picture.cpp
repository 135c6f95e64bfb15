#include "engine/graphics/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageHeader.h"

namespace redoubt {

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
    if (size != Vec2{0, 0} || box.size() != 4) return size;
    return {ParseNumber(box[2]).value_or(0), ParseNumber(box[3]).value_or(0)};
}

Picture::Source LoadSvg(std::string_view name) {
    Picture::Source source;
    source.file = "art/" + std::string(name) + ".svg";
    source.svg = Assets::Read(source.file);
    source.fingerprint = TextHash{}(source.svg);

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(source.svg.data(), source.svg.size());
    if (!parsed) throw AssetError(source.file, parsed.description());
    source.size = DeclaredSize(document.child("svg"));
    if (!(source.size.x > 0 && source.size.y > 0))
        throw AssetError(source.file, "it has no <svg> with a size");
    return source;
}

}  // namespace

Picture Picture::Named(std::string_view name) {
    auto& named = AppState<Pictures>().named;
    const auto known = named.find(name);
    return Picture((known != named.end() ? known : named.emplace(name, LoadSvg(name)).first)->second);
}

Picture Picture::Decode(std::string_view bytes) {
    auto& decoded = AppState<Pictures>().decoded;
    const std::size_t fingerprint = TextHash{}(bytes);
    if (const auto known = decoded.find(fingerprint); known != decoded.end()) return Picture(known->second);
    const std::optional<PixelSize> size = DeclaredPixelSize(bytes);
    if (!size || std::max(size->width, size->height) > kLongestDecodedSide) return {};

    const auto surface = ReadBytes(bytes, [](SDL_RWops* stream) -> SDL_Surface* {
        if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
        return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
    });
    if (!surface) return {};

    Source& source = decoded[fingerprint];
    source.fingerprint = fingerprint;
    source.decoded = Bitmap::From(*surface);
    source.size = source.decoded.Size();
    return Picture(source);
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
        const Vec2 fitted = size * std::min(1.0f, static_cast<float>(length) / std::max(size.x, size.y));
        return source_->decoded.Shrunk(std::max(1, ToInt(fitted.x + 0.5f)),
                                       std::max(1, ToInt(fitted.y + 0.5f)));
    }

    const auto surface = ReadBytes(source_->svg, [&](SDL_RWops* stream) {
        return size.x >= size.y ? IMG_LoadSizedSVG_RW(stream, length, 0)
                                : IMG_LoadSizedSVG_RW(stream, 0, length);
    });
    if (!surface) throw AssetError(source_->file, IMG_GetError());
    return Bitmap::From(*surface);
}

}  // namespace redoubt
