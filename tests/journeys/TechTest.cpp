/*
 * Exercises the module screens and the random draw behind them. The inventory is one stored list
 * that both the screens and the draw work on, so tests seed it directly, open the popup and
 * compare what is listed with what is stored. The roll test bypasses the screens and repeats the
 * draw thousands of times to measure its odds, and the last test reads the value tables
 * themselves.
 */
#include <map>

#include "menu/tech/SubStatsTechSystemSO.h"
#include "menu/tech/TechDraw.h"
#include "menu/tech/TechSystemSO.h"
#include "state/GameDatas.h"
#include "state/TechSystemStorage.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

using enum TypeRarityTech;

class TechTest : public GameTest {
protected:
    // Returns the stored list itself, not a copy, so assigning to it or clearing it changes the
    // inventory that the game shows.
    static std::vector<ItemTechSystemData>& Modules() { return TechSystemStorage::LoadData().items; }
    // Every listed module is one button, so counting the buttons counts the modules.
    int Listed(const std::string& tab) { return std::ssize(game.Buttons(tab + "/ItemTechView")); }

    /// A roll that leaves the inventory empty, so that thousands of them stay cheap.
    static ItemTechSystemData RollAndDiscard() {
        // Copied before the list is cleared, so the result outlives the stored entry.
        const ItemTechSystemData module = TechDraw::Roll();
        Modules().clear();
        return module;
    }
};

TEST_F(TechTest, APurchaseStoresItsModulesAndListsEachOnce) {
    StartAtHome();
    const TechSystemSO& table = TechSystemSO::Shared();
    // Enough for one pack of ten and one single, with 1 gem left over. The second attempt at a
    // single must therefore fail without opening the panel, and 10 + 1 = 11 modules remain.
    GameDatas::Gem.Set(table.priceBuyX10 + table.priceBuyX1 + 1);
    Tap("BtnTechSystem");
    for (const char* buy : {"BuyModuleX10", "BuyModuleX1"}) {
        Tap(buy);
        Tap("PanelBuyModule/Close");
    }
    Tap("BuyModuleX1");
    EXPECT_FALSE(Shows("PanelBuyModule"));

    // Reopening builds the list a second time. If the old rows stayed, 22 would be counted instead
    // of 11.
    Tap("PopupTechSystem/Close");
    Tap("BtnTechSystem");
    EXPECT_EQ(Listed("contentInventory"), 11);
    EXPECT_EQ(TextOf("txtCountTech"), "11/300");

    Restart();
    EXPECT_EQ(GameDatas::Gem(), 1);
    ASSERT_EQ(Modules().size(), 11);
    // Serial numbers run from 0 in order of purchase, across both purchases and through the
    // restart.
    for (int serial = 0; const auto& module : Modules()) EXPECT_EQ(module.uniqueTech, serial++);
}

TEST_F(TechTest, AUniqueModuleLooksLikeAnyOtherInTheListAndSaysSoInItsDetails) {
    // The two modules differ only in the flag and the serial number, so a difference between their
    // rows could only come from those.
    Modules() = {{Common, TypeTech::MidasTouch, TypeClassTechSystem::Engine, 1, true, 0},
                 {Common, TypeTech::MidasTouch, TypeClassTechSystem::Engine, 1, false, 1}};
    StartAtHome();
    Tap("BtnTechSystem");
    std::map<std::string, int> parts;
    // Widgets are counted by path. A badge shown on just one of the rows would have a count of 1
    // and fail the check below.
    for (const Widget* part : game.Widgets("contentInventory/ItemTechView")) ++parts[part->node.Path()];
    for (const auto& [path, copies] : parts) EXPECT_EQ(copies, 2) << path;

    for (const bool unique : {true, false}) {
        Tap("contentInventory/ItemTechView/OnClick", unique ? 0 : 1);
        EXPECT_EQ(Shows("PanelTechInfor/uniqueEffect"), unique);
        Tap("PanelTechInfor/Close");
    }
}

TEST_F(TechTest, FiltersCombineAndHoldOnEveryTab) {
    Modules() = {{Common, TypeTech::MidasTouch, TypeClassTechSystem::Engine, 1},
                 {Rare, TypeTech::VortexExcavator, TypeClassTechSystem::Engine, 7},
                 {Common, TypeTech::ArcaneCodex, TypeClassTechSystem::Cryogenic, 1}};
    StartAtHome();
    Tap("BtnTechSystem");
    Tap("FilterTechByClassTech");
    Tap("FilterTechByRarityTech");
    Tap("TabFilterClass", 2);
    Tap("TabFilterRarity", 0);
    // The filters are set before the tab changes and must still apply on the new one. Of the three
    // modules, only the Rare one of the Engine class passes both.
    Tap("PopupTechSystem/OpenTab", 1);
    EXPECT_EQ(Listed("contentMerge"), 1);

    Tap("ItemTechView");
    EXPECT_EQ(TextOf("PanelTechInfor/txtName"), "Vortex Excavator");
    EXPECT_EQ(TextOf("PanelTechInfor/txtLevel"), "Lv 7");
    // The one button left is Close.
    EXPECT_EQ(game.Buttons("PanelTechInfor").size(), 1u) << "a module can't be equipped or upgraded";
    EXPECT_EQ(game.Buttons("TabMergeTech").size(), game.Buttons("TabMergeTech/ItemTechView").size())
        << "nor merged";
    Tap("PanelTechInfor/Close");

    // Tapping the same rarity again lifts that filter, so both Engine modules are listed.
    Tap("TabFilterRarity", 0);
    EXPECT_EQ(Listed("contentMerge"), 2);
    Tap("TabFilterRarity", 2);
    Tap("TabFilterClass", 4);
    EXPECT_EQ(Listed("contentMerge"), 3);
}

TEST_F(TechTest, RollsKeepTheirOddsAndTheirGuarantees) {
    constexpr int kRolls = 4000;
    std::map<TypeRarityTech, int> unforced;
    std::map<TypeTech, int> kinds;
    int sinceRare = 0, longestWait = 0;
    for (int i = 0; i < kRolls; ++i) {
        const ItemTechSystemData module = RollAndDiscard();
        // The kinds are numbered in groups of four per class, so kind 5 belongs to class 1. A kind
        // added out of order would break this division.
        ASSERT_EQ(static_cast<int>(module.typeTech) / 4, static_cast<int>(module.typeClassTechSystem));
        ++kinds[module.typeTech];
        // The current roll is counted before the comparison, so a Rare on the hundredth roll after
        // the last one makes a wait of 100.
        longestWait = std::max(longestWait, ++sinceRare);
        // Every tenth roll since the last Rare is guaranteed to be better than Common. Those rolls
        // are left out of the tally because they would raise the measured share of the better
        // rarities.
        if (sinceRare % 10 == 0) {
            ASSERT_NE(module.typeRarityTech, Common);
        } else {
            ++unforced[module.typeRarityTech];
        }
        // Reset before the comparison, because the stored counter must already read 0 after the
        // roll that gave a Rare.
        if (module.typeRarityTech == Rare) sinceRare = 0;
        ASSERT_EQ(GameDatas::GetPitySystem(), sinceRare);
    }

    const double total = unforced[Common] + unforced[UnCommon] + unforced[Rare];
    EXPECT_NEAR(unforced[Rare] / total, 0.025, 0.01);
    EXPECT_NEAR(unforced[UnCommon] / total, 0.29, 0.03);
    // Exactly 100, not just at most: in 4000 rolls the guarantee should come into play at least
    // once, and it must not come late.
    EXPECT_EQ(longestWait, 100);
    EXPECT_EQ(kinds.size(), 16);
}

TEST_F(TechTest, TablesAreCompleteAndGiveZeroBeyondTheirValues) {
    const SubStatsTechSystemSO subStats(Table::Load(SubStatsTechSystemSO::kTable));
    for (const auto stat : EnumValues<SubStatsTechSystem>()) EXPECT_NE(subStats.GetStatValue(stat, 5), 0);
    for (const auto tech : EnumValues<TypeTech>()) EXPECT_NE(TechSystemSO::Shared().GetStatValue(tech, 5), 0);
    EXPECT_EQ(TechSystemSO::Shared().GetStatValue(TypeTech::MidasTouch, 6), 0);
    EXPECT_DOUBLE_EQ(TechSystemSO::CalculateValue(Rare, 11), 1.092);

    // The same stored level is the maximum for Common but not for UnCommon, so the limit depends
    // on the rarity asked about.
    GameDatas::SetLevelTech(TypeTech::MidasTouch, 3, 20);
    EXPECT_TRUE(TechSystemSO::IsMaxLevel(TypeTech::MidasTouch, Common, 3));
    EXPECT_FALSE(TechSystemSO::IsMaxLevel(TypeTech::MidasTouch, UnCommon, 3));
}

}  // namespace
}  // namespace redoubt
