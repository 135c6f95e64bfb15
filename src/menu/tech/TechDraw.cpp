/*
 * Rolls a new module's class, kind, rarity and unique effect, then stores it in the inventory.
 * Rarity depends on a saved pity counter, which makes the outcome of one roll depend on those
 * before it.
 */
#include "menu/tech/TechDraw.h"

#include <tuple>
#include <utility>

#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"
#include "state/TechSystemStorage.h"

namespace redoubt {
namespace {

/// `TypeTech` lists the kinds class by class.
constexpr int kTechsPerClass = 4;
constexpr float kUniqueEffectPercent = 10;

// Counted in rolls since the last rare module.
constexpr int kRareGuaranteedAt = 100;
constexpr int kUnCommonGuaranteedEvery = 10;

// A ticket is drawn from `kTickets`; the lowest ones win.
constexpr int kTickets = 1000;
constexpr int kRareBelow = 25;
// Tickets 25 to 314 give an uncommon module, which is 290 in 1000 or 29 percent; a rare one has 25
// in 1000 or 2.5 percent.
constexpr int kUnCommonBelow = 315;

template <NamedEnum Enum>
Enum GetRandomEnumValue() {
    return Extensions::RandomValue(EnumValues<Enum>());
}

std::pair<TypeClassTechSystem, TypeTech> RollRandomTech() {
    const auto techClass = GetRandomEnumValue<TypeClassTechSystem>();
    // Class index 2 starts at kind 8. Reordering either enum, or giving a class another number of
    // kinds, would break this match.
    const int first = static_cast<int>(techClass) * kTechsPerClass;
    return {techClass, static_cast<TypeTech>(first + Random::Range(0, kTechsPerClass))};
}

// Here `pity` includes the current roll. At 10, 20 and so on a losing ticket still gives uncommon,
// while a ticket below 25 gives rare; at 100 no ticket is drawn.
TypeRarityTech RarityAt(int pity) {
    if (pity >= kRareGuaranteedAt) return TypeRarityTech::Rare;
    const int ticket = Random::Range(0, kTickets);
    if (ticket < kRareBelow) return TypeRarityTech::Rare;
    if (ticket < kUnCommonBelow || pity % kUnCommonGuaranteedEvery == 0) return TypeRarityTech::UnCommon;
    return TypeRarityTech::Common;
}

TypeRarityTech RollRarity() {
    const int pity = GameDatas::GetPitySystem() + 1;
    const TypeRarityTech rarity = RarityAt(pity);
    // Only a rare module resets the count; an uncommon one lets it run on.
    GameDatas::SetPitySystem(rarity == TypeRarityTech::Rare ? 0 : pity);
    return rarity;
}

}  // namespace

ItemTechSystemData TechDraw::Roll() {
    ItemTechSystemData module;
    std::tie(module.typeClassTechSystem, module.typeTech) = RollRandomTech();
    module.typeRarityTech = RollRarity();
    module.level = 1;
    module.isUniqueEffect = Extensions::Chance(kUniqueEffectPercent);
    // Read before SetUniqueTechSystem moves the counter on, so that each module takes the current
    // serial.
    module.uniqueTech = GameDatas::GetUniqueTechSystem();

    GameDatas::SetUniqueTechSystem();
    TechSystemStorage::AddItem(module);
    return module;
}

}  // namespace redoubt
