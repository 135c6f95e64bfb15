/*
 * Joins a card's authored stats with the player's saved level and copies. Reads of a stat go
 * through currentlevel(), which keeps the index inside the list. Changes are saved first and
 * announced by an event afterwards, so listeners read the new value.
 */
#include "rules/cards/Card_SO.h"

#include <algorithm>

#include "framework/language/LanguageManager.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

int LastLevel(const Card_SO& card) {
    return static_cast<int>(card.stats.size()) - 1;
}

// With 7 stats and level 2, four levels remain, so four times kCopiesPerLevel; at the last level
// it is 0.
int UsefulCopies(const Card_SO& card) {
    return Card_SO::kCopiesPerLevel * (LastLevel(card) - card.currentlevel());
}

}  // namespace

std::string Card_SO::Name() const {
    return LanguageManager::GetText(titleName);
}

std::string Card_SO::Description() const {
    return LanguageManager::Format(describe, stats[currentlevel()]);
}

bool Card_SO::isUnlock() const {
    return GameDatas::IsUnlockCard(id);
}

// Relies on at least one stat, since an empty list would put the upper bound at -1, below the
// lower.
int Card_SO::currentlevel() const {
    // The save may be older than a table with fewer levels.
    return std::clamp(GameDatas::GetLevelCard(id), 0, LastLevel(*this));
}

bool Card_SO::isMaxLevel() const {
    return currentlevel() == LastLevel(*this);
}

float Card_SO::GetCurrentStat() const {
    return isUnlock() ? stats[currentlevel()] : 0;
}

float Card_SO::GetNextStat() const {
    return isMaxLevel() ? 0 : stats[currentlevel() + 1];
}

int Card_SO::amountCard() const {
    return GameDatas::GetAmountCard(id);
}

void Card_SO::SetAmountCard(int copies) const {
    // Copies beyond what the remaining levels need are dropped, not kept.
    GameDatas::SetAmountCard(id, std::clamp(copies, 0, UsefulCopies(*this)));
    EventDispatcher::PostEvent(EventID::OnAmountCardChanged, id);
}

bool Card_SO::isFullCard() const {
    return isMaxLevel() || amountCard() >= UsefulCopies(*this);
}

void Card_SO::Upgrade() const {
    if (isMaxLevel()) return;
    // Taken while the old level still stands, so listeners to this event see the old level. A full
    // card then holds exactly what the levels after the new one need.
    if (amountCard() != 0) SetAmountCard(amountCard() - kCopiesPerLevel);
    GameDatas::UpgradeCard(id, currentlevel() + 1);
    EventDispatcher::PostEvent(EventID::OnLevelCardChanged, id);
    QuestEventManager::Upgrade(1);
}

}  // namespace redoubt
