#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace redoubt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Each character's place in the alphabet, or -1.
constexpr auto kValues = [] {
    std::array<std::int8_t, 256> values;
    values.fill(-1);
    for (std::int8_t i = 0; i < 64; ++i) values[kAlphabet[i]] = i;
    return values;
}();

/// Hands each decoded byte to `put`, which may stop it by answering false. False when the text is not Base64.
template <class Put>
bool DecodeEach(std::string_view text, Put put) {
    if (text.size() % 4 != 0) return false;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char character : text) {
        if (kValues[character] < 0) return false;
        bits = bits << 6 | kValues[character];
        count += 6;
        if (count < 8) continue;
        count -= 8;
        if (!put(static_cast<char>(bits >> count))) return false;
    }
    return true;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) *out++ = kAlphabet[bits >> (count - 6) & 63];
    }
    if (count > 0) *out = kAlphabet[bits << (6 - count) & 63];
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes;
    if (!DecodeEach(text, [&](char byte) {
            bytes.push_back(byte);
            return true;
        })) {
        return std::nullopt;
    }
    return bytes;
}

bool Base64::DecodeInto(std::string_view text, std::span<char> bytes) {
    std::size_t written = 0;
    const bool isBase64 = DecodeEach(text, [&](char byte) {
        if (written == bytes.size()) return false;
        bytes[written++] = byte;
        return true;
    });
    return isBase64 && written == bytes.size();
}

}  // namespace redoubt
