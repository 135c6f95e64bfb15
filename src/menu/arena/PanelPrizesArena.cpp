/*
 * Shows the prizes for the bands of places within a rank, with the rank picked by tab. The rows
 * are made once, on creation, and switching tabs refills the same rows. The chosen tab stays in
 * the panel, so reopening it returns to the rank last viewed.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Extensions.h"
#include "menu/arena/ArenaPanel.h"
#include "rules/arena/SO_RankData.h"

namespace redoubt {

/// The prize of one band of places.
class ItemPrizesArea : public Component {
public:
    void SetData(TypeRank rank, int band) {
        // The rank selects a table and the band an entry in it, so each rank's table needs at
        // least as many entries as textRank has names.
        const RankData& prize = SO_RankData::Shared().GetAllRankDataByIndex(rank)[band];
        txtRank.SetText(LanguageManager::GetText("rank") + " " + SO_RankData::Shared().textRank[band]);
        txtGem.SetText(Extensions::FormatNumber(prize.gem));
        txtPowerstone.SetText(Extensions::FormatNumber(prize.powerStone));
    }

private:
    Label& txtRank = Find<Label>("txtRank");
    Label& txtGem = Find<Label>("txtGem");
    Label& txtPowerstone = Find<Label>("txtPowerstone");
};

/// The prize tables, with a tab for each rank.
class PanelPrizesArena : public ArenaPanel {
    void OnCreate() override {
        // One row for each band name. The names don't depend on the rank, which is why the rows
        // can be reused.
        while (itemPrizesArea.size() < SO_RankData::Shared().textRank.size()) {
            itemPrizesArea.push_back(&Layout::Instantiate<ItemPrizesArea>(item, content));
        }
    }

    void OnEnable() override { ShowRank(curPrizeSelect); }

    void ShowRank(int tab) {
        curPrizeSelect = tab;
        // The tab's number is cast straight to the rank, so the buttons must stand in the order of
        // TypeRank.
        const auto rank = static_cast<TypeRank>(tab);
        for (Button* element : prizesElements) element->SetChosen(element == prizesElements[tab]);
        txtRankName.SetText(NameOf(rank));
        for (int band = 0; band < std::ssize(itemPrizesArea); ++band)
            itemPrizesArea[band]->SetData(rank, band);
    }

    const std::string item = Settings().Text("item");
    const std::vector<Button*> prizesElements =
        BindAll("PrizesElement", "OnClick", &PanelPrizesArena::ShowRank);
    Node& content = Find("content");
    Label& txtRankName = Find<Label>("txtRankName");
    std::vector<ItemPrizesArea*> itemPrizesArea;
    int curPrizeSelect = static_cast<int>(TypeRank::Recruit);
};

REGISTER_COMPONENT(ItemPrizesArea);
REGISTER_COMPONENT(PanelPrizesArena);

}  // namespace redoubt
