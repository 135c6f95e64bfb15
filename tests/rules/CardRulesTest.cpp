/*
 * Tests how a card's level, ownership, equipped state and copies decide its bonus and its
 * upgrades. A level is an index into the four stats set by the fixture, so level 2 gives 30 and
 * level 3 is the last.
 */
#include "rules/RulesTest.h"

namespace redoubt {
namespace {

class CardRules : public RulesTest {
protected:
    static constexpr CardID kId = CardID::COMMON_HEALTH;

    CardRules() { card.stats = {10, 20, 30, 40}; }

    // Refers to the configuration's own card, so edits show through Cfg() as well. It is bound
    // before the constructor's body fills in the stats.
    Card_SO& card = Edit(Cfg().cardCtrl.GetCard(kId));
};

TEST_F(CardRules, ACardCountsOnlyWhileOwnedAndEquipped) {
    const CardInforCtrl& cards = Cfg().cardCtrl;
    GameDatas::UpgradeCard(kId, 2);
    GameDatas::SetCardEquiped(kId);
    EXPECT_EQ(cards.GetCurrentStat(kId), 0);

    GameDatas::UnlockCard(kId);
    EXPECT_EQ(cards.GetCurrentStat(kId), 30);
    EXPECT_EQ(cards.GetCardStatBonus(UpgraderID::health), 30);
    EXPECT_EQ(cards.GetCardStatBonus(UpgraderID::shield_hp), 0);

    GameDatas::UnEquipedCard(kId);
    EXPECT_EQ(cards.GetCurrentStat(kId), 0);
    // The card itself reports the stat of its level; being equipped matters only to the
    // controller.
    EXPECT_EQ(card.GetCurrentStat(), 30);
}

TEST_F(CardRules, KeepsOnlyTheCopiesThatItsLevelsCanUse) {
    const struct {
        int level, written, kept;
        bool isFull;
    } cases[] = {{1, 9, 9, false}, {1, 10, 10, true}, {1, 12, 10, true}, {3, 4, 0, true}, {9, 4, 0, true}};
    for (const auto& [level, written, kept, isFull] : cases) {
        GameDatas::UpgradeCard(kId, level);
        card.SetAmountCard(written);
        EXPECT_EQ(card.amountCard(), kept) << written << " at level " << level;
        EXPECT_EQ(card.isFullCard(), isFull) << written << " at level " << level;
    }
}

TEST_F(CardRules, FiveCopiesBuyALevelUpToTheLast) {
    GameDatas::UpgradeCard(kId, 2);
    card.SetAmountCard(5);
    EXPECT_EQ(card.GetNextStat(), 40);
    const Heard amounts(EventID::OnAmountCardChanged), levels(EventID::OnLevelCardChanged);

    card.Upgrade();
    // With no copies and no level left, this second call must change nothing and post no event.
    card.Upgrade();

    EXPECT_EQ(GameDatas::GetLevelCard(kId), 3);
    EXPECT_EQ(card.amountCard(), 0);
    EXPECT_EQ(card.GetNextStat(), 0);
    EXPECT_THAT(amounts.payloads, testing::ElementsAre(static_cast<int>(kId)));
    EXPECT_THAT(levels.payloads, testing::ElementsAre(static_cast<int>(kId)));
}

TEST_F(CardRules, CountsTheEquippedCardsAtStart) {
    GameDatas::SetCardEquiped(kId);
    GameDatas::SetCardEquiped(CardID::DIVINE_STACK_DMG);
    Restart();
    EXPECT_EQ(Cfg().cardCtrl.currentIndexSet, 2);
}

}  // namespace

}  // namespace redoubt
