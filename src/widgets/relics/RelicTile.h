#pragma once

#include "engine/ui/Image.h"
#include "state/lists/RelicData.h"

namespace redoubt {

/// A relic's picture on the background of its rarity.
class RelicTile : public Component {
public:
    void SetUp(const RelicData& relic);

private:
    Node& bgRare = Find("bgRare");
    Node& bgEpic = Find("bgEpic");
    Image& icon = Find<Image>("icon");
};

}  // namespace redoubt
