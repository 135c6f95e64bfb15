/*
 * Sells packs of currency for badges on two shelves, a big and a small one. TabCurrenciesChallenge
 * creates an item per pack when it is created, and each item keeps its pack to know what to grant
 * when Buy succeeds.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "framework/actors/GameActor.h"
#include "framework/language/LanguageManager.h"
#include "menu/events/shop/BadgePrice.h"
#include "menu/events/shop/EventShopTable.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

/// A pack of a currency, which can be bought again and again.
class ItemCurrenciesChallenge : public GameActor {
public:
    ItemCurrenciesChallenge() { Bind("btnBuy", "Buy", &ItemCurrenciesChallenge::Buy); }

    void SetUp(const CurrencyPackConfig& pack) {
        pack_ = pack;
        icon.SetPicture(pack.picture);
        txtName.SetText(LanguageManager::GetText("event_pack_" + EnumName(pack.currencyType)));
        txtAmountGem.SetText("x " + ToText(pack.amount));
        price.SetPrice(pack.badgePrice);
    }

private:
    static constexpr int kFlyingIcons = 7;

    // Nothing marks a pack as bought: with a badgePrice of 200 and an amount of 50, each paid tap
    // takes 200 badges and grants 50. A failed payment leaves before anything is granted.
    void Buy() {
        if (!price.Pay()) return;
        const Reward goods(pack_.currencyType, pack_.amount);
        goods.Grant();
        goods.CountAsEarned();
        // Other currencies are granted in the same way, but without the flight. The icon count is
        // fixed and doesn't follow the pack's amount.
        if (goods.type == CurrencyType::GEM || goods.type == CurrencyType::POWER_STONE) {
            goods.FlyFrom(icon, kFlyingIcons);
        }
    }

    Image& icon = Find<Image>("icon");
    Label& txtName = Find<Label>("txtName");
    Label& txtAmountGem = Find<Label>("txtAmountGem");
    BadgePrice& price = Find<BadgePrice>("btnBuy");
    CurrencyPackConfig pack_;
};

/// The shop's section of gems, power stones and spheres.
class TabCurrenciesChallenge : public GameActor {
    void OnCreate() override {
        // The first argument is this tab's node and the second the table's list of the same name.
        Fill(packCurrenciesBig, EventShopTable::Shared().packCurrenciesBig);
        Fill(packCurrenciesSmall, EventShopTable::Shared().packCurrenciesSmall);
    }

    void Fill(Node& shelf, const std::vector<CurrencyPackConfig>& packs) {
        for (const CurrencyPackConfig& pack : packs)
            Layout::Instantiate<ItemCurrenciesChallenge>(item, shelf).SetUp(pack);
    }

    const std::string item = Settings().Text("item");
    Node& packCurrenciesBig = Find("packCurrenciesBig");
    Node& packCurrenciesSmall = Find("packCurrenciesSmall");
};

REGISTER_COMPONENT(ItemCurrenciesChallenge);
REGISTER_COMPONENT(TabCurrenciesChallenge);

}  // namespace redoubt
