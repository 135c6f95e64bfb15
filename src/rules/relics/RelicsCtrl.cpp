/*
 * Works out how much the equipped relics change a value, and draws the relics on offer for an
 * event. For a bonus, `RelicMap` lists the relics of the kind, and `ShareOf` sums the shares of
 * the equipped ones, which the header's methods add to the value or take from it. The draw runs
 * from `OnStart`, and a flag in `GameDatas` keeps it from being repeated.
 */
#include "rules/relics/RelicsCtrl.h"

#include <span>

#include "engine/core/Random.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr std::size_t kRelicsPerEvent = 4;

/// The relics that add to a kind of bonus.
std::span<const TypeRelic> RelicMap(BonusTypeRelic kind) {
    using enum TypeRelic;
    // The returned span only refers to these arrays; they are static so that they outlive the
    // call.
    static constexpr TypeRelic kCoins[] = {DemonsPact, DragonsBreath, KingsTribute, DimensionalRift};
    static constexpr TypeRelic kDamage[] = {PhoenixFeather, HoneyDrop, SanctuaryOrb, TwilightCrystal};
    static constexpr TypeRelic kHealth[] = {BloodfangAmulet, AlchemistsStone, StormcallerTotem,
                                            EclipseEye,      LunarCharm,      EldritchSigil};
    static constexpr TypeRelic kDefense[] = {ChronoCore, StoneGuardian, OrbOfOmniscience,
                                             HourglassOfOblivion};
    static constexpr TypeRelic kCritical[] = {VoidFang, GoldenTouch, SoulHarvester, FrostboundSigil,
                                              VeilOfTheUnknown};
    static constexpr TypeRelic kLabSpeed[] = {CelestialBlade, MerchantsFortune, ChaosRune, WhisperingRelic};
    // `HourglassOfOblivion` is in `kDefense` too, so once equipped it counts towards both kinds.
    static constexpr TypeRelic kSplash[] = {ShadowCloak, TreasureCompass, NecromancersGrasp,
                                            HourglassOfOblivion};

    switch (kind) {
        case BonusTypeRelic::Coins: return kCoins;
        case BonusTypeRelic::TowerDamage: return kDamage;
        case BonusTypeRelic::TowerHealth: return kHealth;
        case BonusTypeRelic::DefenseResistance: return kDefense;
        case BonusTypeRelic::CritFactor: return kCritical;
        case BonusTypeRelic::LabSpeed: return kLabSpeed;
        case BonusTypeRelic::DamagePerMeter: return kSplash;
        // `Health` and `Damage` end here: with no relics listed, their share is 0 and the value
        // comes back unchanged.
        default: return {};
    }
}

}  // namespace

void RelicsCtrl::InitRelicReward() const {
    if (GameDatas::IsRandomRelicReward()) return;
    GameDatas::RandomRelicReward(true);

    std::vector<RelicData> rewards;
    for (const RelicData* relic : manager.relicDicts.All()) {
        if (!GameDatas::IsRelicUnlock(relic->typeRelic)) rewards.push_back(*relic);
    }
    // Shuffled before the cut, so that the four come from all the relics not yet owned and not
    // just from the first in the table. With fewer than four left, all of them are offered; with
    // none, an empty list is saved.
    Random::Shuffle(rewards);
    if (rewards.size() > kRelicsPerEvent) rewards.resize(kRelicsPerEvent);
    GameDatas::SaveAllListRelicItems(rewards);
}

// Shares are taken from the original value and do not compound. Relics of 10% and 5% on a value of
// 200 give 20 + 10 = 30, so `PercentRelic` returns 230 and `PercentDeductRelic` 170.
float RelicsCtrl::ShareOf(BonusTypeRelic kind, float value) const {
    float share = 0;
    for (const TypeRelic relic : RelicMap(kind)) {
        // Without this check, an unequipped relic would add the whole value, as its percent reads
        // as 1.
        if (GameDatas::IsRelicEquiped(relic)) share += manager.GetPercentRelicByType(relic) * value;
    }
    return share;
}

}  // namespace redoubt
