/*
 * Draws the open or locked look of four home page features, once on start and again at each home
 * refresh event. It only changes what is shown: the clicks are checked separately in
 * ScreenMainMenu against the same GameDatas conditions.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "menu/home/FeatureLock.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Shows which of the home page's features are still locked.
class TabHomeCtrl : public GameActor {
    void OnStart() override {
        EventDispatcher::AddEvent(EventID::OnRefeshUIHome, this, &TabHomeCtrl::Refresh);
        Refresh();
    }

    void Refresh() {
        dailyGift.Show(GameDatas::isUnlockDailyGift());
        luckyDraw.Show(GameDatas::isUnlockLuckyDraw());
        ranking.Show(GameDatas::isUnlockRanking());
        arena.Show(GameDatas::IsUnlockFeatureArena());
    }

    // In each pair the unlocked node comes first, as FeatureLock declares them; swapped names
    // would show the opposite state.
    FeatureLock dailyGift{Find("unlockBtnDailyGift"), Find("lockBtnDailyGift")};
    FeatureLock luckyDraw{Find("unlockBtnLuckyDraw"), Find("lockBtnLuckyDraw")};
    FeatureLock ranking{Find("unlockBtnRanking"), Find("lockBtnRanking")};
    FeatureLock arena{Find("unlockBtnArena"), Find("lockBtnArena")};
};

REGISTER_COMPONENT(TabHomeCtrl);

}  // namespace redoubt
