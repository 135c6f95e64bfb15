/*
 * Adds equipping and levelling to the card details. Both upgrade buttons need enough copies and a
 * level left to gain; one then takes gems, the other a watched video, and both end in Upgrade,
 * which raises the card and redraws the popup. Equipping goes through TabCardCtrl, and the
 * button's state is read again afterwards.
 */
#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "menu/cards/details/CardInfoPanel.h"
#include "menu/cards/page/TabCardCtrl.h"
#include "rules/WatchAds.h"
#include "rules/cards/Card_SO.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// The details of an owned card, where it is equipped and levelled up.
class PopupCardInfo : public CardInfoPanel {
public:
    PopupCardInfo() {
        Bind("obj_btnUpgradeGem", "BtnUpgradeUsingResource", &PopupCardInfo::BtnUpgradeUsingResource);
        Bind("btn_upgradeAds", "BtnUpgradeUsingAds", &PopupCardInfo::BtnUpgradeUsingAds);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupCardInfo; }
    void InitData(const Card_SO& card) override;

private:
    void BtnEquipOrUnEquip();
    void BtnUpgradeUsingResource();
    void BtnUpgradeUsingAds();
    void CheckEquipOrUnEquip();
    void Upgrade();

    Node& obj_Tich_V = Find("obj_Tich_V");
    Label& txt_buttonEquipOrUnEquip = Find<Label>("txt_buttonEquipOrUnEquip");
    Animator& portrait_ = Find<Animator>("portrait");
    Button& equip_ = Bind("btn_equip", "BtnEquipOrUnEquip", &PopupCardInfo::BtnEquipOrUnEquip);
};

REGISTER_COMPONENT(PopupCardInfo);

void PopupCardInfo::InitData(const Card_SO& card) {
    CardInfoPanel::InitData(card);
    CheckEquipOrUnEquip();
}

void PopupCardInfo::CheckEquipOrUnEquip() {
    const bool isEquipped = GameDatas::IsCardEquiped(cardData->id);
    obj_Tich_V.SetActive(isEquipped);
    txt_buttonEquipOrUnEquip.SetText(LanguageManager::GetText(isEquipped ? "unequip" : "equip"));
    // Full slots grey the button only for a card that isn't equipped, since an equipped one can
    // still be taken off.
    equip_.SetGreyed(!isEquipped && TabCardCtrl::instance()->CheckFullSlotCard());
}

void PopupCardInfo::BtnEquipOrUnEquip() {
    portrait_.Play(TabCardCtrl::instance()->ToggleEquip(*cardData) ? "Pick" : "Refuse");
    CheckEquipOrUnEquip();
}

void PopupCardInfo::BtnUpgradeUsingResource() {
    // The copies are checked first, so that payment isn't attempted for a card that can't be
    // raised.
    if (HasCopiesToUpgrade() && TryPay(CurrencyType::GEM, gemUpgrade())) Upgrade();
}

void PopupCardInfo::BtnUpgradeUsingAds() {
    // The callback holds this popup and reads cardData only when it runs, so both must still be
    // valid then.
    if (HasCopiesToUpgrade()) WatchAds::WatchRewardedVideo([this] { Upgrade(); }, "UpgradeCard");
}

void PopupCardInfo::Upgrade() {
    cardData->Upgrade();
    // Level, stats, copies and price may all have changed, so everything is redrawn. The call is
    // virtual and refreshes the equip button too.
    InitData(*cardData);
    AudioManager::PlaySoundStatic("level_up");
    portrait_.Play("LevelUp");
}

}  // namespace redoubt
