/*
 * Declares the home screen, whose handlers are private because they are reached through the
 * bindings made in the constructor. The nodes below are looked up by name when the screen is
 * constructed, so a renamed node in the layout needs the same change here.
 */
#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The home screen, under every popup of the menu. It also does what is due at each visit.
class ScreenMainMenu : public UIPanel {
public:
    ScreenMainMenu();

    UiPanelType GetId() const override { return UiPanelType::ScreenMainMenu; }

private:
    void OnCreate() override;
    void OnAppear() override;
    void OnStart() override;

    void OfferInterruptedBattle();
    void ChangeInforUser();
    void ShowBeginnerDot();

    void BindPopup(std::string_view button, std::string_view handlerName, UiPanelType popup);

    void BtnPlayGame();
    void BtnDailyReward();
    void BtnEvent();
    void BtnLuckyDraw();
    void BtnArena();
    void BtnRank();
    void DropDownChallenge();

    Image& imgAvatar = Find<Image>("imgAvatar");
    // The same node is bound as a button in the constructor; it is kept here so that OnCreate can
    // hide it.
    Node& obj_BtnBeginnerQuest = Find("obj_BtnBeginnerQuest");
    Node& obj_notiBeginnerQuest = Find("obj_notiBeginnerQuest");
    Animator& animatorDropDownChallenge = Find<Animator>("animatorDropDownChallenge");
    bool isDropDown = false;
};

}  // namespace redoubt
