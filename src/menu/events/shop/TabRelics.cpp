/*
 * Offers the cycle's remaining relics in a fixed set of cells that the layout provides. Each time
 * TabRelics is enabled it reads the draw again, hides the cells without a relic and fills the rest
 * through SetUp. Buying one pays, unlocks the relic and turns the button into an owned mark.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "menu/events/EventRelics.h"
#include "menu/events/shop/BadgePrice.h"
#include "menu/events/shop/EventShopTable.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"
#include "widgets/relics/RelicTile.h"

namespace redoubt {

/// A relic for sale.
class ItemRelicChallenge : public GameActor {
public:
    void SetUp(const RelicData& relic, float badges) {
        const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
        typeRelic = relic.typeRelic;
        tile.SetUp(relic);
        txtName.SetText(relics.Name(typeRelic));
        txtEffect.SetText(relics.Description(typeRelic));
        txtCategory.SetText(LanguageManager::GetText(EnumName(relic.typeRarityRelic)));
        txtCategory.SetChosen(relic.typeRarityRelic == TypeRarityRelic::Epic);
        price.SetPrice(badges);
        // Cells are reused for other relics, so the owned state is worked out again on each SetUp.
        ShowOwned();
    }

private:
    void Buy() {
        // Ownership is tested before Pay, so a relic gained elsewhere in the meantime costs no
        // badges.
        if (GameDatas::IsRelicUnlock(typeRelic) || !price.Pay()) return;
        GameDatas::RelicUnlock(typeRelic);
        ShowOwned();
    }

    void ShowOwned() {
        const bool isOwned = GameDatas::IsRelicUnlock(typeRelic);
        btnBuy.node.SetActive(!isOwned);
        // Here btnUnBuy marks an owned relic, whereas BadgePrice shows its node of that name when
        // badges fall short.
        btnUnBuy.SetActive(isOwned);
    }

    RelicTile& tile = Find<RelicTile>("RelicTile");
    Label& txtName = Find<Label>("txtName");
    Label& txtEffect = Find<Label>("txtEffect");
    Label& txtCategory = Find<Label>("txtCategory");
    Button& btnBuy = Bind("btnBuy", "Buy", &ItemRelicChallenge::Buy);
    Node& btnUnBuy = Find("btnUnBuy");
    BadgePrice& price = Find<BadgePrice>("btnBuy");
    TypeRelic typeRelic = TypeRelic::None;
};

/// The shop's section for those relics of the cycle's draw that the badge bar doesn't give away.
class TabRelics : public GameActor {
    void OnEnable() override {
        section.SetActive(DrawnRelic(kBadgeBarRelics).has_value());
        for (std::size_t i = 0; i < itemRelics.size(); ++i) {
            // The first kBadgeBarRelics places of the draw belong to the badge bar. If that were
            // 2, the cells would take places 2, 3, 4 and so on, and an empty place 2 would hide
            // the whole section. Relics beyond the last cell aren't shown.
            const std::optional<RelicData> relic = DrawnRelic(kBadgeBarRelics + i);
            itemRelics[i]->node.SetActive(relic.has_value());
            if (relic) itemRelics[i]->SetUp(*relic, GetPriceRelic(relic->typeRarityRelic));
        }
    }

    static float GetPriceRelic(TypeRarityRelic rarity) {
        const EventShopTable& shop = EventShopTable::Shared();
        // Any rarity other than Epic costs priceRare.
        return rarity == TypeRarityRelic::Epic ? shop.priceEpic : shop.priceRare;
    }

    Node& section = Find("section");
    const std::vector<ItemRelicChallenge*> itemRelics = FindAll<ItemRelicChallenge>("ItemRelicChallenge");
};

REGISTER_COMPONENT(ItemRelicChallenge);
REGISTER_COMPONENT(TabRelics);

}  // namespace redoubt
