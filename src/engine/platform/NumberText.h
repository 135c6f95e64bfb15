#pragma once

#include <concepts>
#include <string>

#include "engine/platform/Device.h"

namespace redoubt {

// Numbers as a player reads them: never with an exponent, and with only the digits that the type really
// holds (7 for a float, 15 for a double). Halves round away from zero.

/// The shortest form: "1.08", "250".
std::string ToText(float value, const Culture& culture = Device::CurrentCulture());
std::string ToText(double value, const Culture& culture = Device::CurrentCulture());
std::string ToText(std::integral auto value) {
    return std::to_string(value);
}

/// With at most that many decimals: "1.5".
std::string ToRoundedText(float value, int decimals, const Culture& culture = Device::CurrentCulture());
std::string ToRoundedText(double value, int decimals, const Culture& culture = Device::CurrentCulture());

/// With exactly that many decimals: "1.50".
std::string ToFixedText(float value, int decimals, const Culture& culture = Device::CurrentCulture());
std::string ToFixedText(double value, int decimals, const Culture& culture = Device::CurrentCulture());

}  // namespace redoubt
