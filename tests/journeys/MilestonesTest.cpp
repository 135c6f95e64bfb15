/*
 * Follows the milestone pass from reaching a wave to what its rewards unlock. The journeys store a
 * highest wave, open the pass and tap cells, then look at GameDatas, the claims on disk and the
 * home screen's buttons, often across a restart. Another test grants the rewards of the tracks
 * directly and measures them with Held, in track order, because one track has to open the world of
 * the next. The last test checks the arithmetic of the progress bar without a game.
 */
#include <filesystem>
#include <map>
#include <optional>

#include "framework/language/LanguageManager.h"
#include "menu/home/TabCtrlBottom.h"
#include "menu/home/WorldLooks.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "rules/TutorialCues.h"
#include "support/GameTest.h"
#include "support/Tuning.h"

namespace redoubt {
namespace {

// Registers itself as the TutorialCues in use, so that the game's cues land here. The lab cue is
// counted and the others are swallowed, which keeps a real tutorial from taking over the screen
// during a test.
struct CountingTutorial : TutorialCues {
    CountingTutorial() { Instances<TutorialCues>::Choose(this); }

    void StartTutorial_buildBase() override {}
    void StartTutorial_buildBase1() override {}
    void StartTutorial_buildBase2() override {}
    void StartTutorial_UpgradeGoldForever() override {}
    void StartTutorialLab() override { ++labStarts; }

    int labStarts = 0;
};

class MilestonesJourney : public GameTest {
protected:
    static const SO_Milestone& Track(int world) { return SO_MileStoneManager::Shared().milestones[world]; }

    /// The index, from the bottom, of the first world's row with that standard reward.
    static int RowOf(TypeMilestone type) {
        const std::vector<RwdAll>& rows = Track(0).milestonesReward;
        // The type has to be among the first world's standard rewards: a miss would give the
        // number of rows, which is no valid index for the callers.
        const auto row =
            std::ranges::find(rows, type, [](const RwdAll& r) { return r.standard.typeMilestone; });
        return static_cast<int>(row - rows.begin());
    }

    void OpenPassAtRow(int row) {
        // The highest wave is set to exactly this row's wave, so the row counts as reached while a
        // row with a higher wave does not. It is stored before the home screen starts.
        GameDatas::SetHighestWaveInWorld(0, Track(0).milestonesReward[row].wave);
        StartAtHome();
        Tap("BtnMileStones");
    }

    // Rows are stored from the lowest wave up but listed from the top down. In a track of 10 rows,
    // row 0 is cell 9 on the screen.
    static int FromTop(int row) { return static_cast<int>(Track(0).milestonesReward.size()) - 1 - row; }
};

TEST_F(MilestonesJourney, ACellPaysOnceAndOnlyWhenItsWaveIsReached) {
    OpenPassAtRow(0);
    const auto gold = static_cast<float>(Track(0).milestonesReward[0].premium.amount);

    // Row 1 lies beyond the wave reached, so the tap must not even record a claim.
    Tap("milestonePremium", FromTop(1));
    EXPECT_THAT(LoadMilestoneClaims(), testing::IsEmpty());
    Tap("milestonePremium", FromTop(0));
    Tap("milestonePremium", FromTop(0));
    EXPECT_EQ(GameDatas::Gold(), gold);

    Restart();
    Tap("BtnMileStones");
    // The premium cell was paid before the restart, so this claims just the standard one, the
    // daily gift. The gold stays as it was and the claims grow to two.
    Tap("OnClaimAllReward");
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(LoadMilestoneClaims().size(), 2u);
    EXPECT_TRUE(Shows("unlockBtnDailyGift"));
    EXPECT_FALSE(CanTap("OnClaimAllReward"));
}

TEST_F(MilestonesJourney, AClaimPaysNoMoreWhateverBefallsTheFileThatRecordsIt) {
    const std::string file = "AllItemMileStoneUnlock.json";
    OpenPassAtRow(0);
    Tap("OnClaimAllReward");
    const float gold = GameDatas::Gold();
    // Had the claim paid nothing, the equal amounts of gold below would prove nothing.
    ASSERT_GT(gold, 0);
    Restart();  // Keeps a copy of the claims.
    const std::string claims = folder.Read(file);

    // Between two starts: of another shape, cut short, or gone.
    const std::optional<std::string> damages[] = {"[]", R"({"a":1})", claims.substr(0, 40), std::nullopt};
    for (const std::optional<std::string>& damaged : damages) {
        SCOPED_TRACE(damaged.value_or("missing"));
        // The function runs after the old run has ended and before the new one starts, so the new
        // run meets the damaged file at its first load.
        game.Restart([&] {
            if (damaged) {
                folder.Write(file, *damaged);
            } else {
                std::filesystem::remove(folder.Path(file));
            }
        });
        WaitForScene("GameMenu");
        EXPECT_THAT(TextOf("SaveNotice/banner/txt_notice"), testing::HasSubstr("damaged"));
        Tap("BtnMileStones");
        // Had the damage made the game forget its claims, this tap would pay the gold a second
        // time.
        game.Tap("OnClaimAllReward");
        EXPECT_EQ(GameDatas::Gold(), gold);
    }

    // While the game runs.
    Restart();
    // This time no start lies between the damage and the tap, so the running game has to go by the
    // claims it already knows. It also has to put them back: the next start shows no notice and
    // finds the file's former text.
    folder.Write(file, claims.substr(0, 40));
    Tap("BtnMileStones");
    game.Tap("OnClaimAllReward");
    EXPECT_EQ(GameDatas::Gold(), gold);
    Restart();
    EXPECT_FALSE(Shows("SaveNotice/banner"));
    EXPECT_EQ(folder.Read(file), claims);
}

TEST_F(MilestonesJourney, TheLabIsKeptThoughTheGameQuitsAtOnce) {
    OpenPassAtRow(RowOf(TypeMilestone::LABS));
    game.Tap("OnClaimAllReward");
    // No time passes between the claim and the restart, so the unlock must be stored by the claim
    // itself and not by what follows it on the screen.
    Restart();
    EXPECT_TRUE(Shows("unlockBtnLabs"));
}

TEST_F(MilestonesJourney, TheLabLeadsHomeCuesItsTutorialAndGivesTheButtonsBack) {
    const int row = RowOf(TypeMilestone::LABS);
    OpenPassAtRow(row);
    // Marks the lab tutorial as not yet seen, without which the cue would not come, as the next
    // test shows.
    GameDatas::isTutLab.Set(false);
    const CountingTutorial tutorial;

    game.Tap("milestoneStandard", FromTop(row));
    // The popup is locked while the game leads the player home. A second later the cue has come
    // once, isTutLab is set and the home buttons answer again.
    EXPECT_FALSE(CanTap("PopupMileStones/Close"));
    game.Wait(1);
    EXPECT_EQ(tutorial.labStarts, 1);
    EXPECT_TRUE(GameDatas::isTutLab());
    EXPECT_TRUE(CanTap("BtnPlayGame"));
}

// isTutLab is left as the start made it, so no cue comes. The buttons must be released all the
// same, and not by the tutorial.
TEST_F(MilestonesJourney, TheButtonsComeBackThoughNoTutorialFollows) {
    const int row = RowOf(TypeMilestone::LABS);
    OpenPassAtRow(row);
    const CountingTutorial tutorial;

    game.Tap("milestoneStandard", FromTop(row));
    game.Wait(1);
    EXPECT_EQ(tutorial.labStarts, 0);
    EXPECT_TRUE(CanTap("BtnPlayGame"));
}

TEST_F(MilestonesJourney, AWorldRewardOpensItsTrackAndNeverTakesAWorldAway) {
    const int row = RowOf(TypeMilestone::WORLD_2);
    OpenPassAtRow(row);
    Tap("NextTabTier");
    EXPECT_EQ(TextOf("txtTier"), "World 1");

    Tap("milestoneStandard", FromTop(row));
    Tap("NextTabTier");
    EXPECT_EQ(TextOf("txtTier"), "World 2");

    GameDatas::SetHighestWorld(3);
    // Worlds count from 0, so WORLD_3 stands for 2, which is below the 3 already reached. A grant
    // that simply stored its world would lower it.
    MilestoneReward{TypeMilestone::WORLD_3}.Grant();
    EXPECT_EQ(GameDatas::GetHighestWorld(), 3);
}

/// How much of what a reward gives the player holds: a claim that doesn't raise it grants nothing.
float Held(const MilestoneReward& reward) {
    using enum TypeMilestone;
    const auto& lab = GameActor::Cfg().labCtrl.LapManager();
    const auto& workshop = GameActor::Cfg().upgraderCtrl.UpgradeManager();
    switch (reward.typeMilestone) {
        case GOLD: return GameDatas::Gold();
        case GEM: return GameDatas::Gem();
        case POWER_STONE: return GameDatas::PowerStone();
        case DAILY_GIFT: return GameDatas::isUnlockDailyGift();
        case CARDS: return GameDatas::IsUnlockFeatureCard();
        case LABS: return GameDatas::isUnlockLab();
        case LUCKY_DRAW: return GameDatas::isUnlockLuckyDraw();
        case AREA: return GameDatas::IsUnlockFeatureArena();
        // The world rewards share one measure, the highest world, so a reward for a world already
        // open leaves it unchanged and counts as granting nothing.
        case WORLD_2:
        case WORLD_3:
        case WORLD_4:
        case WORLD_5:
        case WORLD_6: return static_cast<float>(GameDatas::GetHighestWorld());
        case AVATAR_QUANTUM_CANNON: return GameDatas::IsUnlockAvatar(TypeAvatar::AVATAR_QUANTUM_CANNON);
        case AVATAR_PHOTON_BLASTER: return GameDatas::IsUnlockAvatar(TypeAvatar::AVATAR_PHOTON_BLASTER);
        case AVATAR_CYBERNOVA: return GameDatas::IsUnlockAvatar(TypeAvatar::AVATAR_CYBERNOVA);
        // A cluster counts by the research rows or workshop clusters that it brings into view.
        case UNLOCK_LAB_INFOR:
            return static_cast<float>(
                std::ranges::count_if(lab.GetAllSubject(), [&](const Subject_SO* subject) {
                    // A category without a REWARD row stays at 0 even after its grant, so a reward
                    // that opens nothing visible is caught.
                    return subject->labCategory == reward.labCategory &&
                           subject->buyingType == BuyingType::REWARD &&
                           GameDatas::IsClusterUnlockLabInfor(subject->labCategory);
                }));
        case UNLOCK_UPGRADER_INFOR: {
            int shown = 0;
            for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
                for (const auto& cluster : workshop.GetUpgradeDataByKey(group).upgradeDatas) {
                    shown += cluster.upgraderCategory == reward.upgraderCategory &&
                             cluster.buyingType == BuyingType::REWARD &&
                             GameDatas::IsUnlockClusterUpgrader(cluster.upgraderCategory);
                }
            }
            return static_cast<float>(shown);
        }
        // A type without a case here reads 0 before and after its grant and so fails the test that
        // expects a rise. A new reward type needs its own case.
        default: return 0;
    }
}

/// The sheet key of what a reward that carries no amount unlocks.
std::string NameKey(const MilestoneReward& reward) {
    // Cluster rewards share one type, so their text is found by the category that they open.
    if (reward.typeMilestone == TypeMilestone::UNLOCK_LAB_INFOR) return EnumName(reward.labCategory);
    if (reward.typeMilestone == TypeMilestone::UNLOCK_UPGRADER_INFOR)
        return EnumName(reward.upgraderCategory);
    return EnumName(reward.typeMilestone);
}

TEST_F(MilestonesJourney, EveryCellGrantsSomethingAndThePassLeavesNothingLocked) {
    StartAtHome();
    // The workshop stays open during the grants, so the count of its id_Text widgets at the end
    // shows whether the open view followed them.
    Tap("OnClickTab", TabCtrlBottom::kWorkshop);
    for (const SO_Milestone& track : SO_MileStoneManager::Shared().milestones) {
        // The grants of the earlier tracks must have opened this track's world and none beyond it.
        ASSERT_EQ(GameDatas::GetHighestWorld(), static_cast<int>(track.typeWorld));
        for (const RwdAll& milestone : track.milestonesReward) {
            for (const MilestoneReward& reward : {milestone.standard, milestone.premium}) {
                const std::string where = WorldName(static_cast<int>(track.typeWorld)) + ", wave " +
                                          std::to_string(milestone.wave) + ": " +
                                          EnumName(reward.typeMilestone);
                if (reward.amount == 0) {
                    EXPECT_TRUE(LanguageManager::HasText(NameKey(reward))) << where;
                }
                // Measured right before the grant so that repeats show up: an avatar given twice
                // would go from 1 to 1 and fail.
                const float before = Held(reward);
                reward.Grant();
                EXPECT_GT(Held(reward), before) << where;
            }
        }
    }
    EXPECT_EQ(GameDatas::GetHighestWorld(), 5);

    for (const auto* feature :
         {&GameDatas::isUnlockDailyGift, &GameDatas::IsUnlockFeatureCard, &GameDatas::isUnlockLab,
          &GameDatas::isUnlockLuckyDraw, &GameDatas::IsUnlockFeatureArena}) {
        EXPECT_TRUE((*feature)());
    }
    for (const TypeAvatar avatar : {TypeAvatar::AVATAR_QUANTUM_CANNON, TypeAvatar::AVATAR_PHOTON_BLASTER,
                                    TypeAvatar::AVATAR_CYBERNOVA}) {
        EXPECT_TRUE(GameDatas::IsUnlockAvatar(avatar)) << EnumName(avatar);
    }
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        for (const auto& cluster :
             GameActor::Cfg().upgraderCtrl.UpgradeManager().GetUpgradeDataByKey(group).upgradeDatas) {
            // Clusters with another buying type are not the pass's to open.
            if (cluster.buyingType != BuyingType::REWARD) continue;
            EXPECT_TRUE(GameDatas::IsUnlockClusterUpgrader(cluster.upgraderCategory)) << cluster.Name();
        }
    }
    for (const Subject_SO* subject : GameActor::Cfg().labCtrl.LapManager().GetAllSubject()) {
        // Categories whose name ends in AIRCRAFT are left out, as the pass is not expected to open
        // them.
        const bool comesWithABot = EnumName(subject->labCategory).ends_with("AIRCRAFT");
        if (subject->buyingType != BuyingType::REWARD || comesWithABot) continue;
        EXPECT_TRUE(GameDatas::IsClusterUnlockLabInfor(subject->labCategory)) << subject->Name();
    }
    EXPECT_THAT(game.Widgets("id_Text"), testing::SizeIs(4)) << "the three first rows and the head shot";
}

TEST(MilestoneTrack, ProgressGivesEveryMilestoneTheSameLength) {
    const SO_Milestone track{{}, {{10, {}, {}}, {20, {}, {}}, {60, {}, {}}}};
    // Three milestones get a third each, however many waves they span. Wave 15 is halfway from 10
    // to 20, so 1/3 + 1/6 = 1/2, and wave 40 is halfway from 20 to 60, so 2/3 + 1/6 = 5/6. Past
    // the last milestone the share stays at 1.
    const std::map<int, float> shares{{0, 0}, {10, 1 / 3.0f}, {15, 0.5f}, {40, 5 / 6.0f}, {60, 1}, {999, 1}};
    for (const auto& [wave, share] : shares) EXPECT_FLOAT_EQ(track.ShareAt(wave), share) << wave;
}

}  // namespace
}  // namespace redoubt
