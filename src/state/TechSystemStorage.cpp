/*
 * Holds the player's tech modules in memory and saves the whole list after a change. The cache
 * reads the stored list when it is created and starts empty if nothing can be loaded. LoadData
 * gives out the live list, so whoever edits it directly must call SaveData too.
 */
#include "state/TechSystemStorage.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "state/lists/StoredList.h"

namespace redoubt {
namespace {

constexpr StoredList<ItemTechSystemData> kModules{"SavedAllTechSystem", ListPlace::Preference,
                                                  "Corrupted techsystem data, resetting."};

struct Cache {
    AllTechSystem inventory = kModules.Load().value_or(AllTechSystem());
};

// Rarity and level are not compared, so modules that differ only in these all match.
auto Matching(TypeClassTechSystem techClass, TypeTech kind) {
    return [=](const ItemTechSystemData& module) {
        return module.typeClassTechSystem == techClass && module.typeTech == kind;
    };
}

// Gives the first match in list order, or null. The pointer leads into the vector, so adding or
// erasing modules can make it invalid.
ItemTechSystemData* FindFirst(TypeClassTechSystem techClass, TypeTech kind) {
    auto& modules = TechSystemStorage::LoadData().items;
    const auto found = std::ranges::find_if(modules, Matching(techClass, kind));
    return found != modules.end() ? &*found : nullptr;
}

}  // namespace

AllTechSystem& TechSystemStorage::LoadData() {
    return AppState<Cache>().inventory;
}

void TechSystemStorage::SaveData() {
    kModules.Save(LoadData());
}

// Doesn't look for a module of the same class and kind, so the list can hold several.
void TechSystemStorage::AddItem(const ItemTechSystemData& module) {
    LoadData().items.push_back(module);
    SaveData();
}

// Saves only if the level changes, but returns true whenever the module exists.
bool TechSystemStorage::UpdateLevel(TypeClassTechSystem techClass, TypeTech kind, int level) {
    ItemTechSystemData* found = FindFirst(techClass, kind);
    if (found && found->level != level) {
        found->level = level;
        SaveData();
    }
    return found != nullptr;
}

bool TechSystemStorage::UpgrdadeRarityTech(TypeClassTechSystem techClass, TypeTech kind,
                                           TypeRarityTech rarity) {
    ItemTechSystemData* found = FindFirst(techClass, kind);
    if (found && found->typeRarityTech != rarity) {
        found->typeRarityTech = rarity;
        // A new rarity starts over at level 1; setting the rarity it already has keeps the level.
        found->level = 1;
        SaveData();
    }
    return found != nullptr;
}

// Removes every match, whatever its rarity, where the updates touch only the first, and returns
// how many went.
int TechSystemStorage::DeleteByClassAndRarity(TypeClassTechSystem techClass, TypeTech kind) {
    const auto removed = std::erase_if(LoadData().items, Matching(techClass, kind));
    if (removed > 0) SaveData();
    return static_cast<int>(removed);
}

}  // namespace redoubt
