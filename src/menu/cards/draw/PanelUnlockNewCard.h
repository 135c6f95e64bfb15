#pragma once

#include <vector>

#include "framework/actors/GameActor.h"
#include "rules/cards/SO_CardManager.h"

namespace redoubt {

class RevealedCard;

/// Deals the drawn cards face down over the draw popup, and turns them over one after another.
class PanelUnlockNewCard : public GameActor {
public:
    PanelUnlockNewCard();

    /// The cards have been granted already.
    void ShowCard(const Card_SO& card) { Deal({&card}, scaleOfOne_); }
    void Show5Card(const CardList& cards) { Deal(cards, scaleOfMany_); }
    void OnClickBtnClose() { node.SetActive(false); }

private:
    void Deal(const CardList& cards, float scale);
    Routine TurnOver(std::size_t count);

    const float secondsPerCard_ = Settings().Float("secondsPerCard");
    const float scaleOfOne_ = Settings().Float("scaleOfOne");
    const float scaleOfMany_ = Settings().Float("scaleOfMany");
    Node& table_ = Find("table");
    std::vector<RevealedCard*> places_;
};

}  // namespace redoubt
