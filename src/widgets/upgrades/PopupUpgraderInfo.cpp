/*
 * Fills the panel from one stat and ties the game's pause to it: SetUp, called once the panel is
 * open, starts the pause, and Close ends it.
 */
#include "widgets/upgrades/PopupUpgraderInfo.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/time/TimeGame.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(PopupUpgraderInfo);

void PopupUpgraderInfo::SetUp(const SO_UpgradeInforData& stat) {
    TimeGame::SetPause(true);

    // The number and the bar below both use this one level, so they agree whichever source the
    // setting picks.
    const int level = isUpgraderInGame ? Cfg().upgraderCtrl.GetLevelInPlay(stat.upgraderID)
                                       : GameDatas::GetLevelUpgraderInforTower(stat.upgraderID);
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
