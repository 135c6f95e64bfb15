/*
 * Shows one stat of a bot and sells its next level for badges. SetData picks the bot and stat, and
 * every later read goes through bot_ and index.
 */
#include "menu/events/shop/PropertyUIBot.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "rules/bots/SO_Bot_Base.h"

namespace redoubt {

REGISTER_COMPONENT(PropertyUIBot);

PropertyUIBot::PropertyUIBot() {
    Bind("btnUpgrade", "BtnUpgrader", &PropertyUIBot::BtnUpgrader);
}

void PropertyUIBot::SetData(const SO_Bot_Base& bot, int stat) {
    // Only the address is kept, so the bot must outlive this row.
    bot_ = &bot;
    index = stat;
    txtName.SetText(bot.statName()[index]);
    Refresh();
}

bool PropertyUIBot::IsMaxed() const {
    return bot_->Level()[index] >= bot_->LevelMax()[index];
}

void PropertyUIBot::Refresh() {
    textInfor.SetText(bot_->GetStatText(index));
    if (IsMaxed()) {
        price.SetSoldOut(LanguageManager::GetText("event_level_max"));
    } else {
        price.SetPrice(static_cast<float>(bot_->GetPrice(0)[index]));
    }
}

void PropertyUIBot::BtnUpgrader() {
    // The level test stands first, so a stat at 10 of 10 takes no badges. Refresh runs last to
    // show the new value and fetch the price again.
    if (IsMaxed() || !price.Pay()) return;
    bot_->GetActionUpgrade()[index]();
    textInfor.Sibling<Animator>().Play("punch");
    Refresh();
}

}  // namespace redoubt
