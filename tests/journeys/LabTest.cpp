/*
 * Researches subjects in the lab, paying with gold to start and with gems to finish early or to
 * open further slots. The fixture unlocks the lab before the home screen loads and takes prices
 * and times from the game's own configuration, so tuning doesn't break the tests. Balances are set
 * to the exact price or one below it, which shows both the refusal and the charge. Restarts check
 * that levels and slots were saved.
 */
#include "engine/ui/Button.h"
#include "framework/events/EventDispatcher.h"
#include "framework/prefs/SavePrefs.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

constexpr IdSubjectType kFirstSubject = IdSubjectType::ATK_DAMAGE;

class LabJourney : public GameTest {
protected:
    void OpenLab() {
        GameDatas::isUnlockLab.Set(true);
        StartAtHome();
        Tap("OnClickTab", 3);
    }

    // An idle slot opens the list, and the first row's button starts the research; the tests rely
    // on kFirstSubject being that row.
    void StartFirstSubject() {
        Tap("obj_BgOffline");
        Tap("OnClickUpgrade");
    }

    static const Subject_SO& Subject(IdSubjectType id) {
        return GameActor::Cfg().labCtrl.LapManager().GetSingleSubjectById(id);
    }
    // The price at the subject's present level, so it has to be read again after a level is
    // gained.
    static float Price() { return static_cast<float>(Subject(kFirstSubject).GetCurrentPrice()); }
};

TEST_F(LabJourney, AResearchTakesItsGoldAndFinishesWhileTheGameIsClosed) {
    OpenLab();
    GameDatas::Gold.Set(Price() - 1);
    StartFirstSubject();
    EXPECT_EQ(GameDatas::Gold(), Price() - 1);
    EXPECT_FALSE(Shows("obj_BgOnline"));
    // Counted with the list open. One more gold must turn at least one grey row without opening
    // the list again.
    const std::size_t greyRows = game.Widgets("obj_NoBuy").size();

    GameDatas::Gold.Add(1);
    EXPECT_LT(game.Widgets("obj_NoBuy").size(), greyRows);
    Tap("OnClickUpgrade");
    EXPECT_EQ(GameDatas::Gold(), 0);
    EXPECT_FALSE(Shows("subjectManager"));

    Restart();
    Tap("OnClickTab", 3);
    EXPECT_EQ(TextOf("obj_BgOnline/txt_ID"), Subject(kFirstSubject).Name());

    // The whole research time passes before the restart. The slot then finishes by itself within a
    // few seconds, and the level goes from 1 to 2.
    game.Skip(Subject(kFirstSubject).GetCurrentTime());
    Restart();
    Tap("OnClickTab", 3);
    EXPECT_TRUE(game.WaitUntil([this] { return Shows("obj_BgOffline"); }, 4));
    EXPECT_EQ(GameDatas::GetLevelSubjectLab(kFirstSubject), 2);
}

TEST_F(LabJourney, AStoredCountOfOpenSlotsOpensNoMoreThanTheLabHas) {
    // Pairs of a stored count and the slots that must open: huge values stop at 5, negative ones
    // and zero at 1, and 3 stays as it is.
    for (const auto& [stored, open] : {std::pair{1e9f, 5}, {-1e9f, 1}, {0.f, 1}, {3.f, 3}}) {
        SavePrefs::SetFloat("CountSlotUnlock", stored);
        OpenLab();
        const std::vector<Widget*> idle = game.Widgets("obj_BgOffline");
        // Slots that can't be used also have a widget of this name; those that are buttons count
        // as open.
        EXPECT_EQ(std::ranges::count_if(idle, [](Widget* widget) { return dynamic_cast<Button*>(widget); }),
                  open)
            << stored;
        Restart();
    }
}

TEST_F(LabJourney, NoGoldIsTakenForASubjectThatAnotherSlotStillHolds) {
    GameDatas::CountSlotLabUnlock.Set(2);
    OpenLab();
    GameDatas::Gold.Set(2 * Price());
    StartFirstSubject();
    Tap("obj_BgOffline");
    EXPECT_TRUE(Shows("obj_OnProcess"));

    // The time is up, but the first slot has not noticed yet.
    game.Skip(Subject(kFirstSubject).GetCurrentTime());
    // Clicks the button directly rather than through the driver's tap, so that the first slot gets
    // no chance to finish in between.
    game.Buttons("OnClickUpgrade").front()->Click();
    // Two prices were given and one was spent on the first slot, so one must remain.
    EXPECT_EQ(GameDatas::Gold(), Price());
    EXPECT_FALSE(GameActor::Cfg().labCtrl.IsInUpgrade(1));
}

TEST_F(LabJourney, GemsFinishAResearchAtOnce) {
    OpenLab();
    GameDatas::Gold.Set(Price());
    GameDatas::Gem.Set(0);
    StartFirstSubject();
    Tap("BtnRush");
    EXPECT_EQ(GameDatas::GetLevelSubjectLab(kFirstSubject), 1);

    // Exactly the gems asked for the first slot, so that a correct charge leaves 0.
    GameDatas::Gem.Set(GameActor::Cfg().labCtrl.GetGemRush(0));
    Tap("BtnRush");
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::GetLevelSubjectLab(kFirstSubject), 2);
    EXPECT_TRUE(CanTap("obj_BgOffline"));

    // A finished research must not be charged or raise the level again at the next start.
    Restart();
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::GetLevelSubjectLab(kFirstSubject), 2);
    EXPECT_FALSE(GameActor::Cfg().labCtrl.IsInUpgrade(0));
}

TEST_F(LabJourney, SlotsAreBoughtInOrderUntilAllFiveAreOpen) {
    OpenLab();
    // One slot is for sale at a time, at a rising price. One gem short changes nothing; the exact
    // price raises the open slots from 1 to 5 over the four rounds.
    for (int open = 1; const int price : {100, 400, 1400, 3000}) {
        ASSERT_EQ(game.Buttons("UnlockSlot").size(), 1u);
        GameDatas::Gem.Set(price - 1);
        Tap("UnlockSlot");
        EXPECT_EQ(GameDatas::CountSlotLabUnlock(), open);

        GameDatas::Gem.Add(1);
        Tap("UnlockSlot");
        EXPECT_EQ(GameDatas::Gem(), 0);
        EXPECT_EQ(std::ssize(game.Buttons("obj_BgOffline")), ++open);
    }
    EXPECT_FALSE(Shows("obj_BgLock"));

    Restart();
    Tap("OnClickTab", 3);
    EXPECT_EQ(game.Buttons("obj_BgOffline").size(), 5u);
    EXPECT_FALSE(Shows("obj_BgLock"));
}

TEST_F(LabJourney, ItsRowsAnswerToTheirClassAndToThePathsThatScriptsUse) {
    OpenLab();
    // The same button is reached by the names along its path and by the names of its classes.
    for (const char* pattern :
         {"LabCtrl/scrollRect/slots/obj_BgLock/btn_unlock", "LabCtrl/SlotUpgradeUI/UnlockSlot"}) {
        EXPECT_EQ(game.Buttons(pattern).size(), 1u) << pattern;
    }
    Tap("obj_BgOffline");
    const std::size_t rows = game.Buttons("OnClickUpgrade").size();
    for (const char* pattern : {"subjectManager/subjectContainers/OnClickUpgrade",
                                "subjectManager/SubjectContainer/SubjectElementUI/OnClickUpgrade"}) {
        EXPECT_EQ(game.Buttons(pattern).size(), rows) << pattern;
    }
}

TEST_F(LabJourney, TheListOffersOnlySubjectsThatAreEarnedAndUnfinished) {
    OpenLab();
    GameDatas::SetLevelSubjectLab(kFirstSubject, Subject(kFirstSubject).levelMax);
    Tap("obj_BgOffline");
    const auto offered = [this] { return game.Buttons("OnClickUpgrade").size(); };
    const std::size_t atFirst = offered();
    // The finished subject keeps its row but loses its upgrade button, hence one row more than
    // buttons.
    EXPECT_EQ(game.Widgets("SubjectElementUI/txt_id").size(), atFirst + 1);

    // The save is changed before the event is posted, since the open list refreshes on the event
    // and must find the cluster unlocked.
    GameDatas::UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_KILL_BEAM);
    EventDispatcher::PostEvent(EventID::OnBuyClusterUpgrader, UpgraderCategory::WORKSHOP_KILL_BEAM);
    EXPECT_EQ(offered(), atFirst + 1);

    GameDatas::UnlockClusterLabInfor(LabCategory::WORKSHOP_GAME_SPEED);
    EventDispatcher::PostEvent(EventID::OnRefeshUILabs, 0);
    EXPECT_EQ(offered(), atFirst + 2);

    // Narrows the list to a part of the subjects, so fewer are offered than at first, even with
    // the two just added.
    Tap("ScrollItemSubject");
    EXPECT_LT(offered(), atFirst);
}

}  // namespace
}  // namespace redoubt
