#include "framework/prefs/EncodingData.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Base64.h"

namespace redoubt {
namespace {

/// Every saved number depends on this text: changing it makes all saves unreadable.
constexpr std::string_view kCompanyName = "Redoubt";

constexpr std::uint8_t kKeyByte = [] {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char character : kCompanyName) hash = (hash ^ character) * 16777619u;
    return static_cast<std::uint8_t>(hash);
}();

constexpr std::size_t kBytes = sizeof(float);

}  // namespace

std::string EncodingData::EncodeKey(std::string_view key) {
    return Base64::Encode(key);
}

std::string EncodingData::Encode(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    char bytes[kBytes];
    for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<char>((bits >> 8 * i) + kKeyByte + i);
    return Base64::Encode({bytes, kBytes});
}

std::optional<float> EncodingData::Decode(std::string_view text) {
    if (text.empty()) return 0.0f;
    // Every stat read decodes several numbers, so nothing is allocated here.
    char bytes[kBytes];
    if (!Base64::DecodeInto(text, bytes)) return std::nullopt;

    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kBytes; ++i) bits |= ((bytes[i] - kKeyByte - i) & 0xFF) << 8 * i;
    const auto value = std::bit_cast<float>(bits);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace redoubt
