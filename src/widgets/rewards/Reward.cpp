/*
 * Splits a reward into its balance, its earned totals and its flying icons, each skipped unless
 * the amount is above zero.
 */
#include "widgets/rewards/Reward.h"

#include "state/GameDatas.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {

void Reward::Grant() const {
    if (amount > 0) GameDatas::AddCurrency(type, amount);
}

void Reward::CountAsEarned() const {
    if (amount <= 0) return;
    if (type == CurrencyType::GOLD) GameDatas::AddDataProfile(IDInfo::TotalGoldEarned, amount);
    if (type == CurrencyType::GEM) GameDatas::AddDataProfile(IDInfo::TotalGemsEarned, amount);
}

void Reward::FlyFrom(const Widget& source, int icons) const {
    if (amount > 0) ObjectUI_Fly_Manager::ToCounter(icons, source, type);
}

// The balance changes before the icons start, so it does not depend on their flight. The earned
// totals are left to CountAsEarned.
void Reward::PayFrom(const Widget& source, int icons) const {
    Grant();
    FlyFrom(source, icons);
}

}  // namespace redoubt
