/*
 * Picks the look of one card in the draw list from the gap between the card's unlock level and the
 * player's. SetUp stores the card and its level and must come first, as Refresh reads both and can
 * then run again at each opening of the list.
 */
#include "menu/cards/draw/CardShowUnlock.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "rules/cards/Card_SO.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

// With the player at level 2, cards of levels 0 to 2 are UNLOCK, level 3 is PREVIEW, and level 4
// and up are LOCK.
CardShowStatus StatusOf(int level) {
    const int levelsAhead = level - GameDatas::levelCardUnlock();
    if (levelsAhead <= 0) return CardShowStatus::UNLOCK;
    return levelsAhead == 1 ? CardShowStatus::PREVIEW : CardShowStatus::LOCK;
}

}  // namespace

REGISTER_COMPONENT(CardShowUnlock);

void CardShowUnlock::SetUp(const Card_SO& card, int level) {
    data = &card;
    levelUnlock = level;
    icons.SetPicture(card.icon);
    name_.SetText(card.Name());
}

void CardShowUnlock::Refresh() {
    const CardShowStatus status = StatusOf(levelUnlock);
    secret_.SetActive(status == CardShowStatus::LOCK);
    icons.node.SetActive(status != CardShowStatus::LOCK);
    name_.node.SetActive(status != CardShowStatus::LOCK);
    BG_preview.SetActive(status == CardShowStatus::PREVIEW);
    // Frame and text are cleared first because the branches below only add to them; a card that
    // was "next" last time would otherwise keep that word.
    frames_.Hide();
    txt_Status.SetText("");
    txt_Status.SetChosen(status == CardShowStatus::UNLOCK);

    if (status == CardShowStatus::UNLOCK) {
        frames_.Show(data->type);
        if (data->isUnlock()) txt_Status.SetText(LanguageManager::GetText("owned"));
    } else if (status == CardShowStatus::PREVIEW) {
        txt_Status.SetText(LanguageManager::GetText("next"));
    }
}

}  // namespace redoubt
