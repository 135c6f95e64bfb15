/*
 * Reveals drawn cards in two steps: Deal lays them all out at once, then the TurnOver routine
 * flips them one by one on a timer. The panel only shows cards and changes nothing in the player's
 * store. Its places are found once in the constructor and reused, so each deal first hides those
 * left from the last one.
 */
#include "menu/cards/draw/PanelUnlockNewCard.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "menu/cards/CardElement.h"

namespace redoubt {

/// One place of the reveal: a card's back, its face, and the halo of its rarity.
class RevealedCard : public Component {
public:
    void Deal(const Card_SO& card) {
        node.SetActive(true);
        cardsUI.SetData({{}, &card});
        halos_.Show(card.type);
        animator_.Play("Deal");
    }

    void TurnOver() {
        animator_.Play("TurnOver");
        AudioManager::PlaySoundStatic("card_flip");
    }

private:
    CardElement& cardsUI = Find<CardElement>("cardsUI");
    RarityFrames halos_{node, "halo"};
    Animator& animator_ = Sibling<Animator>();
};

REGISTER_COMPONENT(RevealedCard);
REGISTER_COMPONENT(PanelUnlockNewCard);

PanelUnlockNewCard::PanelUnlockNewCard() : places_(FindAll<RevealedCard>("RevealedCard")) {
    Bind("btn_continue", "OnClickBtnClose", &PanelUnlockNewCard::OnClickBtnClose);
}

void PanelUnlockNewCard::Deal(const CardList& cards, float scale) {
    for (RevealedCard* place : places_) place->node.SetActive(false);
    node.SetActive(true);
    table_.SetScale(scale);
    // There must be a place for each card: at() throws when the list is longer than places_.
    for (std::size_t i = 0; i < cards.size(); ++i) places_.at(i)->Deal(*cards[i]);
    Run(TurnOver(cards.size()));
}

// Takes a count and not the list, because the routine outlives the call: the list that ShowCard
// passes is a temporary, gone before the first card turns. The wait comes before each flip, so
// card i turns after i + 1 waits.
Routine PanelUnlockNewCard::TurnOver(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        co_await RealSeconds(secondsPerCard_);
        places_[i]->TurnOver();
    }
}

}  // namespace redoubt
