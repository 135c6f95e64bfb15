#pragma once

#include "engine/ui/Image.h"
#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// A module's picture, framed in the colour of its rarity.
class TechTile : public Component {
public:
    void SetUp(const ItemTechSystemData& module);
    Color RarityColor() const { return rarityColor_; }

private:
    Color rarityColor_;
    Image& icon = Find<Image>("icon");
    Image& glow_ = Find<Image>("glow");
};

}  // namespace redoubt
