/*
 * Tells a PNG from a JPEG by its first bytes and reads the size from fixed places in the one, or
 * by walking the other's segments up to its frame header. Each read follows a length check, and
 * bytes that don't fit give nothing.
 */
#include "engine/graphics/ImageHeader.h"

#include <cstdint>

namespace redoubt {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngHeaderChunk = "IHDR";
constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20;

constexpr unsigned char kJpegMark = 0xFF, kJpegStart = 0xD8, kJpegScan = 0xDA;
constexpr unsigned char kJpegRestartFirst = 0xD0, kJpegRestartLast = 0xD7;

// The caller checks that `at + count` lies within the bytes. The cast keeps bytes above 127 from
// turning negative: 0x01 0x90 gives 400.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
    // The length is checked first, as `substr` throws when it starts past the end.
    if (bytes.size() < kPngHeightAt + 4 || bytes.substr(12, 4) != kPngHeaderChunk) return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, kPngWidthAt, 4), height = BigEndian(bytes, kPngHeightAt, 4);
    // The format allows no more than 2^31 - 1.
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// A frame header (SOF0 to SOF15, less the three markers that share their codes) holds the size.
bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PixelSize> JpegSize(std::string_view bytes) {
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != kJpegMark) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == kJpegMark) {
            // Extra 0xFF bytes may pad the space before a marker, so this steps by one.
            ++at;
        } else if (marker == kJpegStart || (marker >= kJpegRestartFirst && marker <= kJpegRestartLast)) {
            at += 2;
        } else if (marker == kJpegScan) {
            // Compressed data follows a scan, not segments that can be walked.
            return std::nullopt;
        } else if (IsFrameHeader(marker)) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return PixelSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                             static_cast<int>(BigEndian(bytes, at + 5, 2))};
        } else {
            // The length counts its own two bytes but not the marker's: 16 moves on by 18. Even a
            // length of 0 moves on by 2, so the loop ends.
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> DeclaredPixelSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == kJpegMark &&
        static_cast<unsigned char>(bytes[1]) == kJpegStart) {
        return JpegSize(bytes);
    }
    return std::nullopt;
}

}  // namespace redoubt
