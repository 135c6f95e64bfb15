/*
 * Follows the beginner tasks from progress to claim, both on the home screen and through the task
 * definitions themselves. One test claims a reward by tapping and checks the payment, the order of
 * the list and the notification dot, also after a restart. The other changes stats, unlocks and
 * the clock, and asks the tasks directly for their progress.
 */
#include <algorithm>

#include "menu/tasks/BeginnerQuest_SO.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"
#include "support/Tuning.h"

namespace redoubt {
namespace {

using enum BeginnerQuestID;

class BeginnerTasksTest : public GameTest {
protected:
    BeginnerTasksTest() { StartAtHome(); }

    static const BeginnerQuest_SO& Task(BeginnerQuestID id) {
        // The result of the search is used without a check, so the id must belong to a defined
        // task.
        return *std::ranges::find(BeginnerQuest_SO::All(), id, &BeginnerQuest_SO::id);
    }
};

TEST_F(BeginnerTasksTest, AClaimedTaskPaysOnceSinksAndPutsOutTheDot) {
    const BeginnerQuest_SO welcome = Task(FIRST_DEPOSIT);
    const float gold = GameDatas::Gold();
    // A claimed task moves to the end of the list, so this is where its description is expected
    // after the restart.
    const int last = static_cast<int>(BeginnerQuest_SO::All().size()) - 1;
    EXPECT_TRUE(Shows("obj_notiBeginnerQuest"));

    Tap("BtnQuestsReward");
    Tap("BQElement/OnClickBtnClaim");
    EXPECT_EQ(GameDatas::Gold(), gold + welcome.rwdGold);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::TotalGemsEarned), welcome.rwdGem);
    EXPECT_FALSE(Shows("obj_notiBeginnerQuest"));

    Restart();
    Tap("BtnQuestsReward");
    EXPECT_EQ(TextOf("txt_Describe", last), welcome.describe());
    EXPECT_FALSE(CanTap("BQElement/OnClickBtnClaim"));

    // Progress beyond the goal still counts as done, and the dot returns without another restart.
    GameDatas::SetBeginnerQuestProgress(KILL_3_BOSS, 7);
    EXPECT_TRUE(CanTap("BQElement/OnClickBtnClaim"));
    EXPECT_TRUE(Shows("obj_notiBeginnerQuest"));
}

TEST_F(BeginnerTasksTest, ProgressFollowsTheWorkshopAndTheClock) {
    FixStat(UpgraderID::attack_damage, 18.5f);
    // These values fit rounding halves to the even neighbour: 18.5 gives 18, while 19.5 gives 20
    // and completes the task.
    EXPECT_EQ(Task(UPGRADE_DAMAGE_20).currentProgress(), 18);
    FixStat(UpgraderID::attack_damage, 19.5f);
    EXPECT_TRUE(Task(UPGRADE_DAMAGE_20).isDone());

    EXPECT_FALSE(Task(UNLOCK_SATELLITES).isDone());
    GameDatas::UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_SATELLITES);
    EXPECT_TRUE(Task(UNLOCK_SATELLITES).isDone());

    // With the clock set back an hour the progress stays at 0 instead of turning negative. The
    // next skip first makes up that hour, then adds 29 minutes.
    game.Skip(-3600);
    EXPECT_EQ(Task(REMAIN_30M_LOGIN).currentProgress(), 0);
    game.Skip(3600 + 29 * 60);
    EXPECT_EQ(Task(REMAIN_30M_LOGIN).currentProgress(), 29);

    game.Skip(24 * 3600);
    Restart();
    // More than a day has passed, but the progress stops at its goal of 30.
    EXPECT_EQ(Task(REMAIN_30M_LOGIN).currentProgress(), 30);
    EXPECT_TRUE(Task(LOGIN_2_DAYS).isDone());
}

}  // namespace
}  // namespace redoubt
