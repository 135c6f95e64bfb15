#pragma once

#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// The inventory of tech modules: loaded once a run, and stored at every change.
class TechSystemStorage {
public:
    static AllTechSystem& LoadData();
    static void SaveData();
    static void AddItem(const ItemTechSystemData& module);

    /// These two change the first module of that class and kind, and answer whether there is one.
    static bool UpdateLevel(TypeClassTechSystem techClass, TypeTech kind, int level);
    /// A new rarity starts at level 1.
    static bool UpgrdadeRarityTech(TypeClassTechSystem techClass, TypeTech kind, TypeRarityTech rarity);
    /// Removes every module of that class and kind, and answers how many there were.
    static int DeleteByClassAndRarity(TypeClassTechSystem techClass, TypeTech kind);
};

}  // namespace redoubt
