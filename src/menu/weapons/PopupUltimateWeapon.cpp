#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventDispatcher.h"
#include "framework/panels/UIPanel.h"
#include "menu/weapons/TabUltimateChoose.h"
#include "menu/weapons/TabUltimateInfor.h"
#include "menu/weapons/UW_UpgradeElement.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"

namespace redoubt {

/// The armoury: the ultimate weapons that the player owns, and the way to the next one.
class PopupUltimateWeapon : public UIPanel {
public:
    PopupUltimateWeapon() {
        Bind("UnlockUWElement", "OnBuy", [this] { tabUltimateChoose.node.SetActive(true); });
        tabUltimateChoose.onChosen.Connect(
            *this, [this](const SO_UW_Base& weapon) { tabUltimateInfor.SetData(weapon); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupUltimateWeapon; }

private:
    void OnCreate() override {
        for (const SO_UW_Base* weapon : Cfg().UWCtrl.datas.ultimateWeapons) {
            auto& row = Layout::Instantiate<UW_UpgradeElement>("weapons/UW_UpgradeElement", content.node);
            row.SetData(WeaponCellData(weapon));
            upgradeUWElements.push_back(&row);
        }
        EventDispatcher::AddEvent(EventID::OnUnlockUltimateWeapon, this, &PopupUltimateWeapon::OnUnlocked);
    }

    void OnAppear() override {
        UIPanel::OnAppear();
        Refresh();
    }

    void OnUnlocked(const EventPayload& id) {
        tabUltimateChoose.CloseTab();
        Refresh();
        for (const UW_UpgradeElement* row : upgradeUWElements) {
            if (row->Id() == id.As<UW_ID>()) content.GlideTo(content.OffsetOf(row->Sibling<Widget>()));
        }
    }

    void Refresh() {
        for (UW_UpgradeElement* row : upgradeUWElements) row->CheckUnlock();
        empty_.SetActive(Cfg().UWCtrl.datas.CountUnlock() == 0);
    }

    TabUltimateChoose& tabUltimateChoose = Find<TabUltimateChoose>("tabUltimateChoose");
    TabUltimateInfor& tabUltimateInfor = Find<TabUltimateInfor>("tabUltimateInfor");
    ScrollView& content = Find<ScrollView>("content");
    Node& empty_ = Find("empty");
    std::vector<UW_UpgradeElement*> upgradeUWElements;
};

REGISTER_COMPONENT(PopupUltimateWeapon);

}  // namespace redoubt
