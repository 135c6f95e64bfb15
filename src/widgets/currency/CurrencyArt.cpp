/*
 * Derives a currency's picture name from its enumerator, and from that the picture itself or the
 * tag that shows it inside a text. Renaming an enumerator therefore changes which picture is
 * looked up.
 */
#include "widgets/currency/CurrencyArt.h"

#include <algorithm>
#include <cctype>

#include "framework/helpers/Extensions.h"
#include "widgets/currency/TextIcon.h"

namespace redoubt {
namespace {

std::string PictureName(CurrencyType type) {
    // Badges are the exception: their picture is "currency/badge", in the singular, which the
    // enumerator would not give.
    std::string name = type == CurrencyType::BADGES ? "badge" : EnumName(type);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "currency/" + name;
}

std::string TagOf(CurrencyType type) {
    if (type == CurrencyType::GOLD) return std::string(TextIcon::gold);
    if (type == CurrencyType::GEM) return std::string(TextIcon::gem);
    return "<sprite=" + PictureName(type) + ">";
}

}  // namespace

Picture PictureOf(CurrencyType type) {
    return Picture::Named(PictureName(type));
}

std::string WithIcon(CurrencyType type, std::string_view text) {
    return TextIcon::AddIcon(text, TagOf(type));
}

std::string WithIcon(CurrencyType type, float amount) {
    return WithIcon(type, Extensions::FormatNumber(amount));
}

}  // namespace redoubt
