#include "widgets/currency/CurrencyArt.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

std::string PictureName(CurrencyType type) {
    std::string name = type == CurrencyType::BADGES ? "badge" : EnumName(type);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "currency/" + name;
}

}  // namespace

Picture PictureOf(CurrencyType type) {
    return Picture::Named(PictureName(type));
}

std::string WithIcon(CurrencyType type, std::string_view text) {
    return fmt::format("<sprite={}> {}", PictureName(type), text);
}

std::string WithIcon(CurrencyType type, float amount) {
    return WithIcon(type, Extensions::FormatNumber(amount));
}

}  // namespace redoubt
