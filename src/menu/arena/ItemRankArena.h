/*
 * Declares a ladder row that is filled by SetData and then keeps the place it was given, so that
 * it can check again by itself whether it belongs to the player.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/arena/SO_RankBotData.h"

namespace redoubt {

/// One place of the ladder: a rival's, unless it is the player's.
class ItemRankArena : public Component {
public:
    void SetData(const BotData& bot);

private:
    void OnCreate() override;
    void ShowPlace(int place);
    void ShowRival(const BotData& bot);
    void CheckPlayer();

    const float sizeDefault = Settings().Float("sizeDefault");
    const float sizeUpRank = Settings().Float("sizeUpRank");
    const std::vector<Node*> iconRanks = FindAll("iconRanks");
    Label& txtIndexRank = Find<Label>("txtIndexRank");
    Label& txtName = Find<Label>("txtName");
    Label& txtWave = Find<Label>("txtWave");
    Image& iconAvatar = Find<Image>("iconAvatar");
    Node& userBlur = Find("userBlur");
    Node& objUpRank = Find("objUpRank");
    Node& objDownRank = Find("objDownRank");
    // Counted from 1 once set. -1 means that no place has been given yet.
    int indexRank = -1;
};

}  // namespace redoubt
