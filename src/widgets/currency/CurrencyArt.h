#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Picture.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

Picture PictureOf(CurrencyType type);
/// Rich text for a price or a reward: the currency's picture, then the text.
std::string WithIcon(CurrencyType type, std::string_view text);
/// The same for an amount, in the counters' format.
std::string WithIcon(CurrencyType type, float amount);

}  // namespace redoubt
