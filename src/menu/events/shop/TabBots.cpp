/*
 * Lists the bots on offer, each as an item that sells the bot and then gives way to its stat rows.
 * TabBots creates the items once from the shop table; SetUp ties each to its bot, and BtnUnlock
 * pays, records the unlock and swaps the panels.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "menu/events/shop/EventShopTable.h"
#include "menu/events/shop/PropertyUIBot.h"
#include "rules/ConfigManager.h"
#include "rules/bots/BotCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

/// One bot: its price while it is locked, and from then on its stats.
class ItemBotChallenge : public GameActor {
public:
    ItemBotChallenge() {
        Bind("btnUnlock", "BtnUnlock", &ItemBotChallenge::BtnUnlock);
        Bind("btnInfo", "ShowInfoBot", &ItemBotChallenge::ShowInfoBot);
        // The backdrop is itself a button: tapping it closes the description that ShowInfoBot
        // opened.
        Bind(blurInfor, "HideInfoBot", [this] { blurInfor.node.SetActive(false); });
    }

    void SetUp(const EventShopTable::Bot& offer) {
        bot_ = &Cfg().botCtrl.datas.bots[offer.typeBot];
        labCategory = offer.labCategory;
        icon.SetPicture(bot_->iconUW);
        txtNameBot.SetText(bot_->Name());
        txtDesc.SetText(LanguageManager::GetText("desc_" + EnumName(offer.typeBot)));
        price.SetPrice(offer.priceBadeges);
        // Adds a row per offered stat on each call, so SetUp is to run once per item; a second
        // call would double the rows. The rows are made even for a locked bot and stay hidden
        // inside panelInfor until it is unlocked.
        for (const int stat : bot_->OfferedStats()) {
            Layout::Instantiate<PropertyUIBot>(propertyUI, panelInfor).SetData(*bot_, stat);
        }
        ShowLock();
    }

private:
    void BtnUnlock() {
        // The first test keeps a bot that is already unlocked from being paid for again, since Pay
        // takes the badges as soon as it succeeds.
        if (bot_->isUnlock() || !price.Pay()) return;
        GameDatas::BotChallengeUnlock(bot_->typeBot);
        GameDatas::UnlockClusterLabInfor(labCategory);
        // Posted after both unlocks are recorded, so that a listener reading them finds the bot
        // and its lab cluster open.
        EventDispatcher::PostEvent(EventID::OnRefeshUILabs, 0);
        AudioManager::PlaySoundStatic("unlock");
        ShowLock();
    }

    void ShowInfoBot() {
        txtInfo.SetText(bot_->Description());
        blurInfor.node.SetActive(true);
    }

    // Exactly one of the two panels is active, going by the bot's own unlock state rather than a
    // flag kept here.
    void ShowLock() {
        panelLock.SetActive(!bot_->isUnlock());
        panelInfor.SetActive(bot_->isUnlock());
    }

    const std::string propertyUI = Settings().Text("propertyUI");
    Image& icon = Find<Image>("icon");
    Label& txtNameBot = Find<Label>("txtNameBot");
    Label& txtDesc = Find<Label>("txtDesc");
    Label& txtInfo = Find<Label>("txtInfo");
    Node& panelLock = Find("panelLock");
    Node& panelInfor = Find("panelInfor");
    Button& blurInfor = Find<Button>("blurInfor");
    BadgePrice& price = Find<BadgePrice>("btnUnlock");
    const SO_Bot_Base* bot_ = nullptr;
    LabCategory labCategory{};
};

/// The shop's section of bots.
class TabBots : public GameActor {
    void OnCreate() override {
        for (const EventShopTable::Bot& offer : EventShopTable::Shared().bots) {
            Layout::Instantiate<ItemBotChallenge>(item, node).SetUp(offer);
        }
    }

    const std::string item = Settings().Text("item");
};

REGISTER_COMPONENT(ItemBotChallenge);
REGISTER_COMPONENT(TabBots);

}  // namespace redoubt
