/*
 * Declares the base that both card detail popups build on. A subclass may extend InitData, which
 * must run before the other methods, since they read the card it stored. The panel points to the
 * card without owning it, so the card has to outlive its use here.
 */
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/panels/UIPanel.h"
#include "menu/cards/CardLooks.h"
#include "widgets/currency/GreyOverlay.h"

namespace redoubt {

/// What both popups of a card's details show: its picture, level, effect, copies and the next level's price.
class CardInfoPanel : public UIPanel {
public:
    virtual void InitData(const Card_SO& card);

protected:
    /// The gems that the card's next level costs.
    int gemUpgrade() const;
    // False at the highest level, however many copies there are.
    bool HasCopiesToUpgrade() const;

    // Null until the first InitData, then kept for redraws and for the subclass's upgrades.
    const Card_SO* cardData = nullptr;

private:
    void ShowStats();
    void ShowUpgrade();
    void CheckGemUpgrader();

    // Looks up obj_Common, obj_Rare, obj_Epic and obj_Divine below this panel's node.
    RarityFrames frames_{node, "obj_"};
    std::vector<Node*> objs_Stars = FindAll("objs_Stars");
    Image& icons = Find<Image>("icons");
    Label& txt_ID = Find<Label>("txt_ID");
    Label& txt_type = Find<Label>("txt_type");
    Label& txt_description = Find<Label>("txt_description");
    Label& txt_currentStat = Find<Label>("txt_currentStat");
    Label& txt_nextStat = Find<Label>("txt_nextStat");
    Label& txt_Amount = Find<Label>("txt_Amount");
    Label& txt_Collect = Find<Label>("txt_Collect");
    Label& txt_priceGem = Find<Label>("txt_priceGem");
    ProgressBar& copies_ = Find<ProgressBar>("copies");
    Node& obj_txt_collect = Find("obj_txt_collect");
    Node& obj_buttonContainer = Find("obj_buttonContainer");
    Node& panelUpgradeFree = Find("panelUpgradeFree");
    GreyOverlay btnUnBuy{Find("btnUnBuy")};
    Node& price_ = Find("price");
};

}  // namespace redoubt
