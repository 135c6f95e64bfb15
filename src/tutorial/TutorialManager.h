#pragma once

#include <string>

#include "framework/actors/Singleton.h"
#include "rules/TutorialCues.h"
#include "tutorial/BlockInputUI.h"
#include "tutorial/Dialog.h"
#include "tutorial/Hand.h"

namespace redoubt {

/// Leads a new player through the first battle and the first uses of the menu, one sequence at a time.
/// The sequences themselves are in BattleSequences.cpp and MenuSequences.cpp.
class TutorialManager : public Singleton<TutorialManager>, public TutorialCues {
public:
    void StartTutorial_buildBase() override { Run(InTurn(MeetTheTower())); }
    void StartTutorial_buildBase1() override { Run(InTurn(BuyFirstUpgrade())); }
    void StartTutorial_buildBase2() override { Run(InTurn(LearnToAim())); }
    void StartTutorial_UpgradeGoldForever() override { Run(InTurn(VisitTheWorkshop())); }
    void StartTutorialLab() override { Run(InTurn(StartFirstResearch())); }

    /// Puts the mask's hole over a point of the world.
    void SetMask(Vec2 posTarget);
    void SetActiveMask(bool active) { mask.SetActive(active); }
    void SetActiveObjMask(bool active) { obj_Mask_tutorial.SetActive(active); }

private:
    Routine MeetTheTower();
    Routine BuyFirstUpgrade();
    Routine LearnToAim();
    Routine VisitTheWorkshop();
    Routine StartFirstResearch();

    /// Plays a sequence once the one before it is over: they share the box and the hand.
    Routine InTurn(Routine sequence);

    /// Where a text stands in one opening of the box.
    enum Turn { kOnly, kFirst, kMiddle, kLast };
    /// Shows the text of that key until the player taps.
    Routine Say(std::string key, Turn turn = kOnly);
    /// Has the player open a page of the home screen.
    Routine LeadToPage(int page);

    Dialog& dialog = Find<Dialog>("dialog");
    Hand& hand = Find<Hand>("hand");
    Node& obj_Mask_tutorial = Find("obj_Mask_tutorial");
    Node& mask = Find("mask");
    BlockInputUI& blocker_ = Find<BlockInputUI>("BlockInputUI");
    bool isPlaying_ = false;
};

}  // namespace redoubt
