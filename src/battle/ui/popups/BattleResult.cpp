/*
 * Settles a finished battle: arena time and place, claimed gold and its statistics, then the
 * return to the menu. The caller picks the steps; the way home with coins ends in the same
 * function as the plain one.
 */
#include "battle/ui/popups/BattleResult.h"

#include <algorithm>

#include "battle/flow/GamePlayManager.h"
#include "battle/ui/ScreenGamePlay.h"
#include "engine/time/Clock.h"
#include "framework/scenes/LoadSceneManager.h"
#include "framework/time/TimeGame.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt::BattleResult {
namespace {

/// Playing for more minutes than each of these passes one more opponent.
constexpr int botEasyTime = 20, botMidTime = 30, botHardTime = 40;
constexpr int kCoins = 20;

}  // namespace

void CheckAndUpdateRank(TypeRank rank, int wave) {
    // Stands before the early return, so the time counts even without a new best wave.
    GameDatas::StopBattleAndAddTime();
    const int bestWave = GameDatas::GetHighestWaveInRank(rank);
    if (bestWave >= wave) return;

    int place = GameDatas::GetIndexRank(rank);
    for (const int minutes : {botEasyTime, botMidTime, botHardTime}) {
        // 35 minutes exceed 20 and 30 but not 40, so place 8 becomes 6. Exactly 20 minutes pass
        // nobody, and place 1 is the limit.
        if (GameDatas::GetPlayTimeMinutesPerDay() > minutes) place = std::max(place - 1, 1);
    }
    GameDatas::SaveAllHistoryArena({rank, static_cast<float>(bestWave), Clock::Now().ToRoundTrip(), place});
    GameDatas::SetIndexRank(rank, place);
}

void PayGold(float amount) {
    GameDatas::Gold.Add(amount);
    // Logs only what exceeds the battle's own gold: a claim of 300 after 100 won logs 200, while
    // the save is credited with 300.
    GameAnalytics::LogEvent_EarnGold("play_game", amount - GameActor::GPm()->GoldInGame());
    GameDatas::AddDataProfile(IDInfo::TotalGoldEarned, amount);
    if (amount > static_cast<float>(GameDatas::GetDataProfile(IDInfo::HighestBattleGoldEarned))) {
        GameDatas::SetDataProfile(IDInfo::HighestBattleGoldEarned, amount);
    }
}

void GoHome() {
    // The pause is lifted before the closing animation and the scene change, and no later step
    // here does it.
    TimeGame::SetPause(false);
    ScreenGamePlay::instance()->PlayCloseAnimation();
    LoadSceneManager::LoadScene(TypeScene::GameMenu);
}

void GoHomeAfterCoins(const Widget& from) {
    ObjectUI_Fly_Manager::ToCounter(kCoins, from, CurrencyType::GOLD, GoHome);
}

}  // namespace redoubt::BattleResult
