#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "rules/cards/TypeCard.h"

namespace redoubt {

class Label;
class ProgressBar;
struct Card_SO;

/// A node for each rarity, from the commonest to the rarest, of which one is shown.
class RarityFrames {
public:
    RarityFrames(Node& common, Node& rare, Node& epic, Node& divine)
        : frames_{&common, &rare, &epic, &divine} {}
    /// The nodes below `root` that are named `prefix` and "Common", "Rare", "Epic" or "Divine".
    RarityFrames(const Node& root, const std::string& prefix);

    void Show(TypeCard type) const;
    void Hide() const;

private:
    std::array<Node*, 4> frames_;
};

/// Lights a star for each level that the card has gained.
void ShowStars(const std::vector<Node*>& stars, const Card_SO& card);

/// Shows the card's spare copies against those that a level takes. The bar is chosen when they suffice.
void ShowCopies(Label& count, ProgressBar& bar, const Card_SO& card);

}  // namespace redoubt
