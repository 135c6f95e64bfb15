#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/BaseUICellView.h"
#include "menu/cards/CardLooks.h"

namespace redoubt {

struct CardElementData : BaseUICellData {
    const Card_SO* card_SO = nullptr;
};

/// The face of one card: in the collection, on a slot or fresh from the draw.
class CardElement : public BaseUICellView<CardElementData> {
public:
    CardElement();

    void SetData(const CardElementData& data) override;
    /// Re-reads the card's level and its copies.
    void Refresh();
    void UpdateStatusEquip();
    /// Shows the view only when the card is owned.
    void CheckUnlockCard();
    const Card_SO& Card() const { return *_data.card_SO; }

    void OnCLickEquipCard();
    void OnCLickShowInforCard();

private:
    /// Only a card of the collection is equipped by a tap.
    const bool isCardIventory = Settings().Bool("isCardIventory");
    /// Whether the details open read-only.
    const bool isShowInforCard = Settings().Bool("isShowInforCard");

    RarityFrames frames_{Find("common"), Find("rare"), Find("epic"), Find("divine")};
    std::vector<Node*> objStarMain = FindAll("objStarMain");
    Image& iconCard = Find<Image>("iconCard");
    Label& txt_ID = Find<Label>("txt_ID");
    Label& txt_count = Find<Label>("txt_count");
    ProgressBar& copies_ = Find<ProgressBar>("copies");
    Node& obj_equip = Find("obj_equip");
    Button& obj_ButtonPick = Bind("obj_ButtonPick", "OnCLickEquipCard", &CardElement::OnCLickEquipCard);
};

}  // namespace redoubt
