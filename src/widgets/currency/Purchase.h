#pragma once

#include "state/ids/CurrencyType.h"

namespace redoubt {

bool CanAfford(CurrencyType type, float price);

/// Takes the price if the balance covers it, and lets the player hear which it was.
bool TryPay(CurrencyType type, float price);

}  // namespace redoubt
