#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// One module of a list. A tap opens its sheet.
class ItemTechView : public GameActor {
public:
    static ItemTechView& Create(const ItemTechSystemData& module, Node& parent);

    ItemTechView() { Bind(Sibling<Button>(), "OnClick", &ItemTechView::OnClick); }

private:
    void SetUp(const ItemTechSystemData& module);
    void OnClick();

    ItemTechSystemData cellData;
    Label& txtLevel = Find<Label>("txtLevel");
};

}  // namespace redoubt
