/*
 * Registers the battle's counters; their lookup is inline in the header.
 */
#include "widgets/currency/CurrencyContainer.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(CurrencyContainer);

}  // namespace redoubt
