/*
 * Turns floating-point numbers into plain decimal text by rounding their printed digits. The float
 * and double functions all go through Write, which answers for NaN and the infinities itself, then
 * has a Decimal lay out the digits, round them and give back the parts on either side of the
 * separator.
 */
#include "engine/platform/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// More decimals than a double can need: the smallest, near 4.9e-324, takes 338 at 15 digits, so
// Round leaves it alone.
constexpr int kAllDecimals = 400;

/// A magnitude as decimal digits, so that 1.005 rounds as it reads and not as it is stored.
class Decimal {
public:
    // With 7 digits, 0.05 prints as 5.000000e-02 and is kept as 0005000000 with point_ at 2. The
    // magnitude must be finite, or there is no exponent to parse.
    Decimal(double magnitude, int significantDigits) {
        const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
        const std::size_t e = scientific.find('e');
        const int exponent = std::stoi(scientific.substr(e + 1));
        // One zero more than needed in front takes the carry of a rounding.
        digits_ = std::string(1 + std::max(0, -exponent), '0') + scientific[0] + scientific.substr(2, e - 2);
        point_ = 2 + std::max(0, exponent);
        if (digits_.size() < point_) digits_.resize(point_, '0');
    }

    // To one decimal, 9.96 goes from 0996000 to 099, and the carry makes it 100, read as 10.0. A
    // negative `decimals` would cut into the whole part and leave Fraction nothing to start from.
    void Round(int decimals) {
        std::size_t kept = point_ + decimals;
        if (kept >= digits_.size()) return;
        const bool up = digits_[kept] >= '5';
        digits_.resize(kept);
        if (!up) return;
        while (digits_[--kept] == '9') digits_[kept] = '0';
        ++digits_[kept];
    }

    bool IsZero() const { return digits_.find_first_not_of('0') == std::string::npos; }

    std::string Whole() const {
        // Keeps the last whole digit even if it is zero, so that 0.5 does not lose its 0.
        const std::size_t first = std::min(digits_.find_first_not_of('0'), point_ - 1);
        return digits_.substr(first, point_ - first);
    }

    std::string Fraction(std::size_t fewestDigits) const {
        std::string fraction = digits_.substr(point_);
        // In a fraction of zeros the search gives npos, and adding 1 wraps it to 0.
        fraction.resize(std::max(fraction.find_last_not_of('0') + 1, fewestDigits), '0');
        return fraction;
    }

private:
    std::string digits_;
    std::size_t point_;
};

std::string Write(double value, int significantDigits, int fewestDecimals, int mostDecimals,
                  const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";

    Decimal number(std::abs(value), significantDigits);
    number.Round(mostDecimals);
    // The sign waits for the rounding, so that -0.001 at two decimals reads 0 and not -0.
    const std::string whole = (value < 0 && !number.IsZero() ? "-" : "") + number.Whole();
    const std::string fraction = number.Fraction(fewestDecimals);
    return fraction.empty() ? whole : whole + culture.decimalSeparator + fraction;
}

}  // namespace

std::string ToText(float value, const Culture& culture) {
    return ToRoundedText(value, kAllDecimals, culture);
}

std::string ToText(double value, const Culture& culture) {
    return ToRoundedText(value, kAllDecimals, culture);
}

std::string ToRoundedText(float value, int decimals, const Culture& culture) {
    return Write(value, kFloatDigits, 0, decimals, culture);
}

std::string ToRoundedText(double value, int decimals, const Culture& culture) {
    return Write(value, kDoubleDigits, 0, decimals, culture);
}

std::string ToFixedText(float value, int decimals, const Culture& culture) {
    return Write(value, kFloatDigits, decimals, decimals, culture);
}

std::string ToFixedText(double value, int decimals, const Culture& culture) {
    return Write(value, kDoubleDigits, decimals, decimals, culture);
}

}  // namespace redoubt
