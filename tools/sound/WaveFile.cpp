/*
 * Builds a WAV file in memory: a header, then the frames as interleaved 16-bit integers. The sizes
 * stand ahead of the data, so they are derived from the number of frames, and the order of the
 * appends is the file's layout.
 */
#include "WaveFile.h"

#include <cstdint>

namespace redoubt {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kFrameBytes = kChannels * kSampleBytes;
constexpr std::uint32_t kFormatBytes = 16;
// Counts 4 bytes for WAVE, 8 + 16 for the format chunk and 8 for the head of the data chunk.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr std::uint32_t kUncompressed = 1;

// Writes the lowest byte first: 258 in two bytes becomes 2, 1.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string EncodeWave(const Signal& signal) {
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * kFrameBytes);
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressed, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(bytes, kFrameBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const Vec2 frame : signal) {
        for (const float sample : {frame.x, frame.y}) {
            // Adding a half before the floor rounds to the nearest step: 0.5 becomes 16384, and
            // -0.5 becomes -16383. Negative values wrap when made unsigned, and their low two
            // bytes are the two's complement that the format expects.
            AppendLittleEndian(bytes, ToInt<std::int16_t>(std::floor(sample * INT16_MAX + 0.5f)),
                               kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace redoubt
