/*
 * Draws the parts that card views share: the rarity frame, the level stars and the count of
 * copies.
 */
#include "menu/cards/CardLooks.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "rules/cards/Card_SO.h"

namespace redoubt {

RarityFrames::RarityFrames(const Node& root, const std::string& prefix)
    : RarityFrames(root.Require(prefix + "Common"), root.Require(prefix + "Rare"),
                   root.Require(prefix + "Epic"), root.Require(prefix + "Divine")) {}

void RarityFrames::Show(TypeCard type) const {
    // The frames stand in the order of TypeCard's values. A value past the fourth makes at() throw
    // before a frame has been switched.
    const Node* shown = frames_.at(static_cast<int>(type));
    for (Node* frame : frames_) frame->SetActive(frame == shown);
}

void RarityFrames::Hide() const {
    for (Node* frame : frames_) frame->SetActive(false);
}

void ShowStars(const std::vector<Node*>& stars, const Card_SO& card) {
    const int level = card.currentlevel();
    // At level 2, stars 0 and 1 are lit and the rest put out. A level above the number of stars
    // lights them all.
    for (int i = 0; Node * star : stars) star->SetActive(i++ < level);
}

void ShowCopies(Label& count, ProgressBar& bar, const Card_SO& card) {
    const int copies = card.amountCard();
    // The text isn't capped, so copies beyond one level's need show as a first number larger than
    // the second.
    count.SetText(ToText(copies) + "/" + ToText(Card_SO::kCopiesPerLevel));
    bar.SetValue(copies, Card_SO::kCopiesPerLevel);
    bar.SetChosen(copies >= Card_SO::kCopiesPerLevel);
}

}  // namespace redoubt
