#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace redoubt {

/// The interleaved stereo samples of a file of 16-bit sound.
inline std::vector<std::int16_t> ReadSamples(const std::string& path, std::size_t headerBytes = 44) {
    const std::string bytes = Assets::Read(path);
    std::vector<std::int16_t> samples((bytes.size() - headerBytes) / 2);
    std::memcpy(samples.data(), bytes.data() + headerBytes, samples.size() * 2);
    return samples;
}

}  // namespace redoubt
