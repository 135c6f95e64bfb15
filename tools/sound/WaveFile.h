#pragma once

#include <string>

#include "Signal.h"

namespace redoubt {

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWave(const Signal& signal);

}  // namespace redoubt
