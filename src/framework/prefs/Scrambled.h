#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "framework/prefs/EncodingData.h"

namespace redoubt {

/// A number that memory holds only in its scrambled form. It converts to and from the plain number, which
/// gives it comparisons and the rest of arithmetic.
template <class T>
class Scrambled {
public:
    Scrambled(T number = 0) : valueSave(EncodingData::Encode(static_cast<float>(number))) {}

    T value() const { return Narrow(EncodingData::Decode(valueSave).value_or(0)); }
    operator T() const { return value(); }

    Scrambled& operator++() { return *this = Narrow(value() + 1.0); }
    Scrambled& operator--() { return *this = Narrow(value() - 1.0); }
    /// Dividing by 0 gives 0.
    Scrambled operator/(const auto& divisor) const {
        return divisor == 0 ? 0 : Narrow(1.0 * value() / divisor);
    }

private:
    static T Narrow(double number) {
        if constexpr (std::is_integral_v<T>) {
            return ToInt(number);
        } else {
            return static_cast<T>(number);
        }
    }

    std::string valueSave;
};

using Int = Scrambled<int>;
using Float = Scrambled<float>;

}  // namespace redoubt
