/*
 * Shows the prize waiting from the last arena event beside the player's current rank, and pays it
 * out on claim. The labels are read afresh from ArenaSeason when the panel is enabled and at each
 * rank refresh event. Claiming settles the prize with ArenaSeason first, then sends the rewards
 * flying and hides the panel.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "menu/arena/ArenaPanel.h"
#include "menu/arena/ArenaSeason.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

/// Presents the prize of the last event fought, and the rank that the player has come out of it with.
class PanelRewardEndArena : public GameActor {
public:
    PanelRewardEndArena() { Bind("btn_claim", "Claimed", &PanelRewardEndArena::Claimed); }

private:
    static constexpr int kFlyingIcons = 7;

    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnOnRefreshUIRankArena, this, &PanelRewardEndArena::InitData);
    }

    void OnEnable() override { InitData(); }

    void InitData() {
        iconRank.SetPicture(EmblemOf(ArenaSeason::Rank()));
        txtCurRank.SetText(LanguageManager::GetText("new_rank_") + " " + NameOf(ArenaSeason::Rank()));
        // Uses PrizePlace, the place that goes with the prize, rather than the Place that the
        // ladder rows compare themselves with.
        indexRank.SetText(LanguageManager::GetText("index_old_rank") + " " +
                          ToText(ArenaSeason::PrizePlace()));
        txtGem.SetText(ToText(ArenaSeason::Prize().gem));
        txtPowerStone.SetText(ToText(ArenaSeason::Prize().powerStone));
    }

    void Claimed() {
        // Copied before ClaimPrize, so that the amounts paid below don't depend on what the season
        // holds after the claim.
        const RankData prize = ArenaSeason::Prize();
        ArenaSeason::ClaimPrize();
        Reward(CurrencyType::GEM, prize.gem).FlyFrom(txtGem, kFlyingIcons);
        Reward(CurrencyType::POWER_STONE, prize.powerStone).FlyFrom(txtPowerStone, kFlyingIcons);
        node.SetActive(false);
    }

    Image& iconRank = Find<Image>("iconRank");
    Label& txtCurRank = Find<Label>("txtCurRank");
    Label& indexRank = Find<Label>("indexRank");
    Label& txtGem = Find<Label>("txtGem");
    Label& txtPowerStone = Find<Label>("txtPowerStone");
};

REGISTER_COMPONENT(PanelRewardEndArena);

}  // namespace redoubt
