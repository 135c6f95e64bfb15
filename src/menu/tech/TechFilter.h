#pragma once

#include <set>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/actors/GameActor.h"
#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// The two fold-out filters over the module lists: one class or all of them, and a switch for each rarity.
class TechFilter : public GameActor {
public:
    TechFilter();

    bool Admits(const ItemTechSystemData& module) const;

    Signal<> onChanged;

private:
    void OnCreate() override { Refresh(); }
    void BindFold(std::string_view button, std::string_view handlerName, Node& panel);
    /// The index after the last class stands for all. Every rarity is switched on again.
    void TabFilterClass(int index);
    void TabFilterRarity(TypeRarityTech rarity);
    void Refresh();

    int classIndex_;
    std::set<TypeRarityTech> hiddenRarities_;
    std::vector<Button*> classButtons_ = BindAll("btnClass", "TabFilterClass", &TechFilter::TabFilterClass);
    /// Each is tagged with the name of its rarity.
    std::vector<Button*> rarityButtons_ = FindAll<Button>("btnRarity");
};

}  // namespace redoubt
