/*
 * Reports upgrades through the quest event manager and claims the rewards in the daily quest
 * popup. The fixture swaps the saved quests for two known ones, so the claim buttons have a fixed
 * order: the upgrade quest first, the card quest second. The tests follow a claim through a
 * restart and into the next day, then through a milestone that raises quest gold.
 */
#include "rules/progress/QuestEventManager.h"
#include "rules/progress/SO_DailyQuestManager.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

class DailyQuestsTest : public GameTest {
protected:
    DailyQuestsTest() {
        StartAtHome();
        // Comes after the start, so that quests saved by then are dropped too. The card quest's
        // target of 0 makes it claimable at once.
        GameDatas::DeleteAllQuests();
        GameDatas::SaveAllQuests({.countQuest = 10, .dailyQuestType = DailyQuestType::Upgrade});
        GameDatas::SaveAllQuests({.countQuest = 0, .dailyQuestType = DailyQuestType::BuyCard});
    }

    void Open() {
        Tap("BtnDailyQuest");
        game.Wait(0.6);
    }
    static RewardDailyQuest QuestReward() {
        return SO_DailyQuestManager::Get().rewardDailyQuests.at(WorldType::WORLD1);
    }
};

TEST_F(DailyQuestsTest, AQuestPaysOnceWhenItsTargetIsReachedAndRenewsTheNextDay) {
    const float gold = GameDatas::Gold(), gems = GameDatas::Gem();
    Open();
    QuestEventManager::Upgrade(9);
    EXPECT_FALSE(CanTap("ObjClaim", 0));
    EXPECT_TRUE(CanTap("ObjClaim", 1)) << "it has no target";

    // Progress adds up and is not cut at the target: 9 + 3 shows as 12/10.
    QuestEventManager::Upgrade(3);
    EXPECT_EQ(TextOf("txtCountQuest"), "12/10");
    Tap("ObjClaim", 0);
    EXPECT_EQ(GameDatas::Gold(), gold + QuestReward().amountGold);
    EXPECT_EQ(GameDatas::Gem(), gems + QuestReward().amountGem);

    Restart();
    Open();
    // The paid quest stays paid after a restart, which leaves the card quest's button.
    EXPECT_EQ(game.Buttons("ObjClaim").size(), 1u);

    game.Skip(24 * 3600);
    Restart();
    Open();
    EXPECT_EQ(game.Buttons("ObjClaim").size(), 5u);
    // The quests are new, but the point from yesterday's claim remains.
    EXPECT_EQ(TextOf("PointsTrack/txtPoint"), "1");
}

TEST_F(DailyQuestsTest, AMilestoneOpensOnceAtItsMarkAndMultipliesQuestGold) {
    const auto [mark, milestone] = *SO_DailyQuestManager::Get().rewardDailyQuestsWeekend.begin();
    const float stones = GameDatas::PowerStone();
    // One point short, so the first tap on the milestone just shows its contents and the quest
    // claimed next reaches the mark.
    GameDatas::SetAccumulateDailyGift(mark - 1);
    QuestEventManager::Upgrade(10);
    Open();

    Tap("WeekendQuestElement");
    EXPECT_TRUE(Shows("objInfor"));
    EXPECT_EQ(GameDatas::PowerStone(), stones);

    Tap("ObjClaim");
    Tap("WeekendQuestElement");
    Tap("WeekendQuestElement");
    EXPECT_EQ(GameDatas::PowerStone(), stones + milestone.amountPowerstone);

    const float gold = GameDatas::Gold();
    Tap("ObjClaim");
    // The milestone's amountGold is a factor here, not a sum: the second quest pays its usual gold
    // times that number.
    EXPECT_EQ(GameDatas::Gold(), gold + QuestReward().amountGold * static_cast<int>(milestone.amountGold));
}

}  // namespace
}  // namespace redoubt
