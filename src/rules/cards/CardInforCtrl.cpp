/*
 * Fits the saved card levels and copies to the card table at creation, then answers what the
 * equipped cards add. A workshop stat is looked up in the map to find its card, and the card gives
 * its value at the saved level.
 */
#include "rules/cards/CardInforCtrl.h"

#include <algorithm>
#include <utility>

#include "state/GameDatas.h"

namespace redoubt {
namespace {

// The first match wins, so a stat can have only one card here.
constexpr std::pair<UpgraderID, CardID> upgraderToCardMap[] = {
    {UpgraderID::attack_damage, CardID::COMMON_DAMAGE},
    {UpgraderID::health, CardID::COMMON_HEALTH},
    {UpgraderID::generation, CardID::COMMON_HP_REGEN},
    {UpgraderID::bomb_area, CardID::RARE_BOMB_RANGE},
    {UpgraderID::attack_speed, CardID::EPIC_ATK_SPD},
    {UpgraderID::critical_shot_damage, CardID::EPIC_CRITICAL_DAMAGE},
    {UpgraderID::discount_of_coin_price, CardID::EPIC_REDUCE_PRICE},
    {UpgraderID::critical_shot_chance, CardID::DIVINE_CRITICAL_CHANCE},
};

}  // namespace

void CardInforCtrl::OnCreate() {
    for (const Card_SO* card : so_CardManager.GetAllCard()) {
        // Levels count from 0: a card with 7 stats ends at level 6 and can use six levels' worth
        // of copies.
        const int lastLevel = static_cast<int>(card->stats.size()) - 1;
        GameDatas::GetLevelCard.CapAt(card->id, lastLevel);
        // No more copies than the card's last level needs, as from its first.
        GameDatas::GetAmountCard.CapAt(card->id, Card_SO::kCopiesPerLevel * lastLevel);
    }
    // Counted from the saved flags, so it starts out right without being saved itself.
    currentIndexSet = static_cast<int>(std::ranges::count_if(EnumValues<CardID>(), GameDatas::IsCardEquiped));
}

float CardInforCtrl::GetCurrentStat(CardID id) const {
    // The card checks ownership itself, so one that is equipped but locked gives 0 too.
    return GameDatas::IsCardEquiped(id) ? GetCard(id).GetCurrentStat() : 0;
}

float CardInforCtrl::GetCardStatBonus(UpgraderID id) const {
    for (const auto& [stat, card] : upgraderToCardMap) {
        if (stat == id) return GetCurrentStat(card);
    }
    return 0;
}

}  // namespace redoubt
