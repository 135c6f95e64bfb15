#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/cards/CardLooks.h"

namespace redoubt {

enum class CardShowStatus { LOCK, PREVIEW, UNLOCK };

/// One card in the list of what the draw gives: in it now, next to join, or still a secret.
class CardShowUnlock : public Component {
public:
    void SetUp(const Card_SO& card, int level);
    /// Works the status out from the player's unlock level.
    void Refresh();

private:
    const Card_SO* data = nullptr;
    /// The unlock level at which the card joins the draw.
    int levelUnlock = 0;

    RarityFrames frames_{node, "BG_"};
    Node& BG_preview = Find("BG_preview");
    Node& secret_ = Find("secret");
    Image& icons = Find<Image>("icons");
    Label& name_ = Find<Label>("txt_name");
    Label& txt_Status = Find<Label>("txt_Status");
};

}  // namespace redoubt
