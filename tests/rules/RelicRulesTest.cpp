/*
 * Checks how equipped relics change a value and how an event picks the relics it offers. The tests
 * act through the GameDatas store and read the result back through the relics controller or the
 * saved draw. Each starts from the new player's store that the fixture provides.
 */
#include <map>
#include <set>

#include "rules/RulesTest.h"

namespace redoubt {
namespace {

using enum BonusTypeRelic;
using RelicRules = RulesTest;

std::set<TypeRelic> Drawn() {
    // The draw is read from the store and not from the controller, so a comparison across Restart
    // shows what was saved.
    const AllChallengeData file = GameDatas::LoadAllRelicItems().value();
    std::set<TypeRelic> drawn;
    for (const RelicData& relic : file.items) drawn.insert(relic.typeRelic);
    return drawn;
}

TEST_F(RelicRules, EquippedPercentsAddUp) {
    const RelicsCtrl& relics = Cfg().relicsCtrl;
    FixRelic(TypeRelic::PhoenixFeather, 10);
    FixRelic(TypeRelic::HoneyDrop, 5);
    GameDatas::RelicUnlock(TypeRelic::SanctuaryOrb);
    FixRelic(TypeRelic::CelestialBlade, 10);

    // Percents are summed before they are applied: 10 + 5 makes 200 into 230, where compounding
    // would give 231. SanctuaryOrb is only unlocked, so it adds nothing.
    EXPECT_EQ(relics.PercentRelic(TowerDamage, 200), 230);
    EXPECT_EQ(relics.PercentDeductRelic(LabSpeed, 0.8f), 0.72f);
}

TEST_F(RelicRules, EachRelicRaisesItsOwnKindsAndNoOther) {
    std::map<BonusTypeRelic, std::vector<int>> raisedBy;
    for (const RelicData* relic : Cfg().relicsCtrl.manager.relicDicts.All()) {
        GameDatas::SetRelicEquiped(relic->typeRelic);
        for (const BonusTypeRelic kind : EnumValues<BonusTypeRelic>()) {
            // A base of 1 stays exactly 1 unless the equipped relic raises this kind. The relic is
            // taken off again below, so that the next one is measured alone.
            if (Cfg().relicsCtrl.PercentRelic(kind, 1) != 1)
                raisedBy[kind].push_back(static_cast<int>(relic->typeRelic));
        }
        GameDatas::UnEquipedRelic(relic->typeRelic);
    }
    const decltype(raisedBy) expected = {{Coins, {0, 5, 15, 25}},
                                         {TowerDamage, {1, 3, 10, 23}},
                                         {TowerHealth, {4, 11, 16, 18, 24, 29}},
                                         {DefenseResistance, {2, 8, 21, 28}},
                                         {CritFactor, {7, 14, 17, 20, 27}},
                                         {LabSpeed, {6, 12, 19, 26}},
                                         {DamagePerMeter, {9, 13, 22, 28}}};
    EXPECT_EQ(raisedBy, expected);
}

TEST_F(RelicRules, AnEventDrawsFourRelicsOnceAndNoneThatIsOwned) {
    RunFor(0.1);
    const std::set<TypeRelic> first = Drawn();
    EXPECT_EQ(first.size(), 4u);

    Restart();
    RunFor(0.1);
    EXPECT_EQ(Drawn(), first);

    for (const TypeRelic relic : EnumValues<TypeRelic>()) {
        // With one relic left unowned, the draw has to shrink to that one instead of repeating it
        // or filling up to four.
        if (relic != TypeRelic::VoidFang) GameDatas::RelicUnlock(relic);
    }
    GameDatas::RandomRelicReward(false);
    Cfg().relicsCtrl.InitRelicReward();
    EXPECT_EQ(Drawn(), std::set{TypeRelic::VoidFang});

    GameDatas::RelicUnlock(TypeRelic::VoidFang);
    GameDatas::RandomRelicReward(false);
    Cfg().relicsCtrl.InitRelicReward();
    EXPECT_THAT(Drawn(), testing::IsEmpty());
    // The flag was cleared before InitRelicReward and has to be set again even though the draw
    // came out empty.
    EXPECT_TRUE(GameDatas::IsRandomRelicReward());
}

}  // namespace

}  // namespace redoubt
