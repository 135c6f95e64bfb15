#include "battle/tower/TowerDestroy.h"

#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/panels/Board_UIs.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float kLoseDelay = 1;

}  // namespace

REGISTER_COMPONENT(TowerDestroy);

void TowerDestroy::Destroy(const Damager*) {
    if (!node.IsActive()) return;
    node.SetActive(false);
    PoolCtrl::Take(PoolTag::EXPLOSIVE3, node.WorldPosition());
    if (GameDatas::IsTut_PlayDemo()) GameDatas::IsEndTutorial.Set(true);

    // The player may have given up already, with the last blows still on their way.
    if (Gm().isEndGame()) return;
    if (towerRevival.revival() == 0 && GameDatas::ReviveTowerCount() > 0) {
        Gui().OpenBoard(UiPanelType::PopupRevive);
    } else {
        Gm().OnLoseGame(kLoseDelay);
    }
}

}  // namespace redoubt
