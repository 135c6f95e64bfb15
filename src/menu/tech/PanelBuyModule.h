#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "framework/actors/GameActor.h"
#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// Shows the modules of a purchase, which grow in one diagonal of the grid after another.
class PanelBuyModule : public GameActor {
public:
    PanelBuyModule();

    void Reveal(const std::vector<ItemTechSystemData>& modules);

private:
    static constexpr float kGrowSeconds = 0.3f;

    static void ScaleToOne(Node& item, float delay);

    Widget& itemTechModules = Find<Widget>("itemTechModules");
    const int columns = itemTechModules.Rules().columns;
    const float delayBetweenItems = Settings().Float("delayBetweenItems");
};

}  // namespace redoubt
