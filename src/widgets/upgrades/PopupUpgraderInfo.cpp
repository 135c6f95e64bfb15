#include "widgets/upgrades/PopupUpgraderInfo.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "framework/time/TimeGame.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(PopupUpgraderInfo);

void PopupUpgraderInfo::SetUp(const SO_UpgradeInforData& stat) {
    TimeGame::SetPause(true);

    int level = GameDatas::GetLevelUpgraderInforTower(stat.upgraderID);
    if (isUpgraderInGame) {
        level = std::min(level + Cfg().upgraderCtrl.GetLevelUpgraderIngame(stat.upgraderID), stat.maxLevel);
    }
    icon.SetPicture(stat.icon);
    txtNameUpgrader.SetText(stat.Name());
    txtDesc.SetText(stat.Description());
    txtCurLevel.SetText(std::to_string(level));
    txtMaxLevel.SetText(std::to_string(stat.maxLevel));
    levelBar.SetValue(static_cast<float>(level), static_cast<float>(stat.maxLevel));
}

void PopupUpgraderInfo::Close() {
    TimeGame::SetPause(false);
    UIPanel::Close();
}

}  // namespace redoubt
