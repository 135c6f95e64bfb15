#pragma once

#include "framework/actors/Singleton.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

/// The battle's counters, where rewards land when there is no menu bar.
class CurrencyContainer : public Singleton<CurrencyContainer> {
public:
    /// What has no counter in battle lands on the gems.
    Widget& IconOf(CurrencyType type) const { return type == CurrencyType::GOLD ? trans_gold : trans_gem; }

private:
    Widget& trans_gold = Find<Widget>("GoldUIInGame/icon");
    Widget& trans_gem = Find<Widget>("GemUIInGame/icon");
};

}  // namespace redoubt
