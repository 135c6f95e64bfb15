#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"
#include "menu/cards/CardShopTable.h"
#include "menu/cards/draw/CardShowUnlock.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Lists the cards of every unlock level, and how many draws it is to the next level.
class PanelListCard : public GameActor {
public:
    PanelListCard() { Bind("btn_closeList", "Close", &PanelListCard::Close); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Close() { node.SetActive(false); }

    std::string cardTemplate = Settings().Text("cardTemplate");
    std::vector<CardShowUnlock*> cardsShow;
    Node& parentContent = Find("parentContent");
    ProgressBar& img_slider = Find<ProgressBar>("img_slider");
};

REGISTER_COMPONENT(PanelListCard);

void PanelListCard::OnCreate() {
    for (int level = 0; const UnlockCardLevel& joining : CardShopTable::Get().levelUnlockCards) {
        for (const CardID id : joining.list_card) {
            cardsShow.push_back(&Layout::Instantiate<CardShowUnlock>(cardTemplate, parentContent));
            cardsShow.back()->SetUp(Cfg().cardCtrl.GetCard(id), level);
        }
        ++level;
    }
}

// The list covers the draw buttons, so nothing that it shows can change while it is open.
void PanelListCard::OnEnable() {
    for (CardShowUnlock* card : cardsShow) card->Refresh();
    const int draws = GameDatas::countSpinCard();
    const bool isComplete = GameDatas::levelCardUnlock() >= kLastCardUnlockLevel;
    img_slider.SetValue(isComplete ? kDrawsPerCardUnlockLevel : draws, kDrawsPerCardUnlockLevel);
}

}  // namespace redoubt
