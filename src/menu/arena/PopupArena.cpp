/*
 * Runs the arena lobby. On appearing it shows the ticket counter, takes the pending reshuffle for
 * the ladder, and starts a routine that redraws the standing and the reward panel whenever the
 * arena opens or closes. The battle button leads to the naming dialog or, with the arena open and
 * a ticket in hand, spends the ticket and starts the game. The flag set there makes the ladder
 * open when the lobby next appears, as long as it is still set.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "framework/helpers/Extensions.h"
#include "framework/panels/UIPanel.h"
#include "menu/arena/ArenaSeason.h"
#include "menu/arena/PanelViewAllPrizesArena.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"
#include "widgets/currency/CurrencyBar.h"

namespace redoubt {

/// The arena's lobby: the player's standing, the way into a battle, and the panels that tell the rest.
class PopupArena : public UIPanel {
public:
    PopupArena() {
        BindPanel("btn_ladder", "BtnViewAllPrizes", viewAllPrizesArena.node);
        BindPanel("btn_prizes", "BtnPrizes", Find("panelPrizesArena"));
        BindPanel("btn_history", "BtnHistory", Find("historyArena"));
        BindPanel("btn_rules", "BtnInfo", Find("panelInfoArena"));
    }

    UiPanelType GetId() const override { return UiPanelType::PopupArena; }

private:
    /// The ladder repeats some of the popup's buttons.
    void BindPanel(std::string_view buttons, std::string_view handlerName, Node& panel) {
        // The buttons found under one name open the same panel, so the button's index is ignored.
        BindAll(buttons, handlerName, [&panel](int) { panel.SetActive(true); });
    }

    void OnAppear() override {
        UIPanel::OnAppear();
        ShowTickets(true);
        // Set before the ladder is activated below, since the ladder reads it when it is enabled.
        viewAllPrizesArena.isResetRank = ArenaSeason::TakeReshuffle();
        Run(FollowSchedule());
        viewAllPrizesArena.node.SetActive(Gm().isFirstBattleArena);
    }

    void OnDisable() override {
        UIPanel::OnDisable();
        ShowTickets(false);
    }

    static void ShowTickets(bool shown) {
        if (TopUI_Currency* bar = TopUI_Currency::instance()) bar->touramanent->SetActive(shown);
    }

    Routine FollowSchedule() {
        // Each turn draws once, then polls every real second until the arena's state flips. Only
        // the flip leads to a new turn.
        while (true) {
            const bool isOpen = Extensions::CheckArenaTime();
            // Switched off first, so that a panel already showing is enabled anew and reloads its
            // prize.
            panelRewardEndArena.SetActive(false);
            panelRewardEndArena.SetActive(ArenaSeason::CheckActiveArena());
            ShowStanding(isOpen);
            while (Extensions::CheckArenaTime() == isOpen) co_await RealSeconds(1);
        }
    }

    void ShowStanding(bool isOpen) {
        const TypeRank rank = ArenaSeason::Rank();
        const RankData& prize = SO_RankData::Shared().GetRankDataByIndex(ArenaSeason::Place(), rank);
        iconRank.SetPicture(EmblemOf(rank));
        txtGemReward.SetText(ToText(prize.gem));
        txtPowerReward.SetText(ToText(prize.powerStone));
        lockArena.SetActive(!isOpen);
        for (Button* button : battleButtons) button->SetGreyed(!CanFight());
    }

    static bool CanFight() { return Extensions::CheckArenaTime() && GameDatas::Tourament() >= 1; }

    // A missing name is dealt with first, even when the arena is closed or no ticket is left.
    // CanFight is tested again at the tap because the greying dates from the last redraw.
    void BtnBattle(int /*button*/) {
        if (!GameDatas::HasChosenName()) return obj_ChangeName.SetActive(true);
        if (!CanFight()) return;

        // The scene takes a moment to change, and a second tap must not spend a second ticket.
        Sibling<Widget>().inert = true;
        viewAllPrizesArena.node.SetActive(false);
        GameDatas::Tourament.Add(-1);
        Gm().isFirstBattleArena = true;
        Gm().PlayArenaGame();
    }

    PanelViewAllPrizesArena& viewAllPrizesArena = Find<PanelViewAllPrizesArena>("viewAllPrizesArena");
    Node& panelRewardEndArena = Find("panelRewardEndArena");
    Node& obj_ChangeName = Find("obj_ChangeName");
    Node& lockArena = Find("lockArena");
    Image& iconRank = Find<Image>("iconRank");
    Label& txtGemReward = Find<Label>("txtGemReward");
    Label& txtPowerReward = Find<Label>("txtPowerReward");
    const std::vector<Button*> battleButtons = BindAll("btn_battle", "BtnBattle", &PopupArena::BtnBattle);
};

/// The arena's rules.
class PanelInfoArena : public ArenaPanel {};

REGISTER_COMPONENT(PopupArena);
REGISTER_COMPONENT(PanelInfoArena);

}  // namespace redoubt
