/*
 * Tests what a lab subject yields, costs and takes at its level, and how a slot carries a research
 * from its start to its finish or rush. Clock::Advance moves the time past a research's target,
 * and RunFor then lets the game notice it. Between those two calls a research that is due still
 * holds its slot, which some tests rely on.
 */
#include "framework/time/TimeGame.h"
#include "rules/RulesTest.h"

namespace redoubt {
namespace {

using enum IdSubjectType;
using testing::ElementsAre;

class LabRules : public RulesTest {
protected:
    static LabInforCtrl& Lab() { return Cfg().labCtrl; }
    static Subject_SO& Subject(IdSubjectType id) { return Edit(Lab().LapManager().GetSingleSubjectById(id)); }

    static void Start(int slot, IdSubjectType id, float seconds) {
        // Only the constant term is set, so the research lasts the given seconds whatever the
        // subject's level.
        Subject(id).time = {0, 0, seconds};
        Lab().StartUpgrade(slot, Subject(id));
    }
};

TEST_F(LabRules, ARewardYieldsNothingUntilItsClusterIsGranted) {
    const Subject_SO subject{.id = INTEREST,
                             .property = {1, 2, -24},
                             .buyingType = BuyingType::REWARD,
                             .labCategory = LabCategory::WORKSHOP_INTEREST};
    GameDatas::SetLevelSubjectLab(INTEREST, 3);
    EXPECT_EQ(subject.GetCurrentProperty(), 0);

    GameDatas::UnlockClusterLabInfor(LabCategory::WORKSHOP_INTEREST);
    EXPECT_EQ(subject.GetCurrentProperty(), -9);
    EXPECT_EQ(subject.GetNextProperty(), 1) << "a next value of 0 reads as 1";
}

TEST_F(LabRules, EachKindOfSubjectHasItsOwnPriceAndTime) {
    FixLab(LAB_DISCOUNT, 10);
    FixLab(LAB_SPEED, 20);
    FixRelic(TypeRelic::ChaosRune, 10);
    // A subject whose table lets it reach level 30.
    Subject_SO subject{.id = HEALTH,
                       .priceGold = {1, 10, 100},
                       .time = {1, 0, 100},
                       .priceBuy = 5e9f,
                       .timeUpgrade = 500,
                       .inforLabSupport = {{"a", 1, 100}, {"b", 2, 200}, {"c", 3.9f, 300}, {"d", 4, 400}}};

    GameDatas::SetLevelSubjectLab(HEALTH, 30);
    // Ten percent off 1802.5 is 1622.25, cut to 1622; cutting first would end at 1621.
    EXPECT_EQ(subject.GetCurrentPrice(), 1622) << "1802.5 is not cut before the discount";
    // 30² + 100 = 1000 seconds, of which the lab speed leaves 0.8 and the relic 0.9.
    EXPECT_EQ(subject.GetCurrentTime(), 720);

    subject.subjectTypeSupport = SubjectTypeSupport::SUPPORT;
    // This price takes no discount, and it is too large for a 32-bit integer. The time is still
    // shortened: 500 × 0.72 = 360.
    EXPECT_EQ(subject.GetCurrentPrice(), 5'000'000'000);
    EXPECT_FLOAT_EQ(subject.GetCurrentTime(), 360);

    subject.subjectTypeSupport = SubjectTypeSupport::BONUS;
    EXPECT_EQ(subject.GetCurrentPrice(), 4) << "past its rows a subject shows the last one";
    GameDatas::SetLevelSubjectLab(HEALTH, 3);
    // Row 3 holds 3.9, which is cut to 3, and 300 seconds, which become 216.
    EXPECT_EQ(subject.GetCurrentPrice(), 3);
    EXPECT_FLOAT_EQ(subject.GetCurrentTime(), 216);
}

TEST_F(LabRules, AResearchTicksAndFinishesInRealTimeDuringAPause) {
    struct Ticks : Object {
        void Count() { ++count; }
        int count = 0;
    } ticks;
    const Heard started(EventID::OnStartUpgradeSubject), freed(EventID::OnUpgradeSubjectSuccessLab),
        learnt(EventID::OnUpgradeSubjectSuccess_SubjectId);
    Lab().AddUpgradeListener(1, {&ticks, &Ticks::Count});
    TimeGame::SetPause(true);

    Start(1, HEALTH, 600);
    RunFor(2.5);
    // Three ticks in 2.5 seconds fit a first one at the start and then one a second.
    EXPECT_EQ(ticks.count, 3);
    EXPECT_EQ(Subject(HEALTH).currentLevel(), 1);

    Clock::Advance(TimeSpan::FromSeconds(600));
    RunFor(3);
    EXPECT_EQ(Subject(HEALTH).currentLevel(), 2);
    EXPECT_FALSE(Subject(HEALTH).timeTargetFinish().IsSet());
    EXPECT_EQ(GameDatas::SlotSave(1), GameDatas::kEmptySlot);
    EXPECT_EQ(GameDatas::TotalTimeUpgradeLab(), 600);
    // The first two events carry the slot, the third the subject's id.
    EXPECT_THAT(started.payloads, ElementsAre(1));
    EXPECT_THAT(freed.payloads, ElementsAre(1));
    EXPECT_THAT(learnt.payloads, ElementsAre(static_cast<int>(HEALTH)));
}

TEST_F(LabRules, RushingCostsThreeGemsForEveryThousandSecondsBegun) {
    // The price is the whole seconds × 3 / 1000, rounded up: 334 gives 1.002 and so 2 gems, while
    // 333.9 counts as 333, gives 0.999 and costs 1.
    const std::pair<float, int> cases[] = {{3600, 11}, {1000, 3}, {334, 2}, {333.9f, 1}, {100, 1}};
    for (const auto& [seconds, gems] : cases) {
        Start(0, HEALTH, seconds);
        EXPECT_EQ(Lab().GetGemRush(0), gems) << seconds;
        Lab().RushUpgrade(0);
        EXPECT_EQ(Lab().GetGemRush(0), 0);
    }
    EXPECT_EQ(Subject(HEALTH).currentLevel(), 6);

    Start(0, ATK_DAMAGE, 60);
    RunFor(5);
    EXPECT_TRUE(Lab().IsInUpgrade(0)) << "the check of a rushed research must not finish the next one";
}

TEST_F(LabRules, NothingStartsInABusySlotTwiceOverOrPastItsMaximum) {
    Start(0, HEALTH, 60);
    // The time is up, but without a RunFor the research has not been finished, so slot 0 stays
    // busy.
    Clock::Advance(TimeSpan::FromSeconds(60));
    GameDatas::SetLevelSubjectLab(LAB_SPEED, Subject(LAB_SPEED).levelMax);
    const Heard started(EventID::OnStartUpgradeSubject);

    // Refused in turn for a busy slot, a subject already under research and a subject at its
    // maximum.
    Start(0, ATK_DAMAGE, 60);
    Start(1, HEALTH, 60);
    Start(1, LAB_SPEED, 60);

    EXPECT_THAT(started.payloads, testing::IsEmpty());
    EXPECT_EQ(Lab().GetSubjectBySlot(0), &Subject(HEALTH));
    EXPECT_FALSE(Subject(ATK_DAMAGE).timeTargetFinish().IsSet());
}

TEST_F(LabRules, StoredResearchHoldsItsSlotFromStartUpAndThenResumes) {
    GameDatas::CountSlotLabUnlock.Set(2);
    Start(0, HEALTH, 60);
    Start(1, ATK_DAMAGE, 7200);
    const DateTime finish = Subject(ATK_DAMAGE).timeTargetFinish();
    Restart();
    // After this hour the research in slot 0 is overdue and the one in slot 1 is halfway.
    Clock::Advance(TimeSpan::FromHours(1));

    Start(0, LAB_SPEED, 60);
    // The overdue research is finished between 2.5 and 3.5 seconds of running; until then it must
    // keep the new subject out.
    RunFor(2.5);
    EXPECT_EQ(Lab().GetSubjectBySlot(0), &Subject(HEALTH));

    RunFor(1);
    EXPECT_EQ(Subject(HEALTH).currentLevel(), 2);
    EXPECT_FALSE(Lab().IsInUpgrade(0));
    EXPECT_TRUE(Lab().IsInUpgrade(1));
    // Resuming must keep the stored finish time and not begin the two hours again.
    EXPECT_EQ(Subject(ATK_DAMAGE).timeTargetFinish(), finish);
}

}  // namespace

}  // namespace redoubt
