/*
 * Turns happenings in the game into counts for daily quests, sent through the signal typed by
 * `DailyQuestType`. `QuestManager` connects to it in its `OnStart`; a count raised before then
 * reaches no score. The kind is passed on whether or not it is among the day's quests, as neither
 * this class nor the listener checks that.
 */
#pragma once

#include "rules/progress/ProgressHub.h"
#include "state/ids/DailyQuestType.h"

namespace redoubt {

/// Where the game reports whatever a daily quest may count.
class QuestEventManager : public ProgressHub<DailyQuestType> {
public:
    static void BattleStarted(int count) { Raise(Kind::StartBattle, count); }
    static void Upgrade(int count) { Raise(Kind::Upgrade, count); }
    static void CardPurchased(int count) { Raise(Kind::BuyCard, count); }
    static void FastEnemiesKilled(int count) { Raise(Kind::DestroyFastEnemies, count); }
    // Separate from `TotalWavesCleared`: this feeds `SurviveWaves` and that one `TotalWaves`, so a
    // call to one leaves the other's progress as it was.
    static void WavesCleared(int count) { Raise(Kind::SurviveWaves, count); }
    static void BossKilled(int count) { Raise(Kind::DestroyBoss, count); }
    static void AdsWatched(int count) { Raise(Kind::WatchAds, count); }
    static void FreeGemClaimed(int count) { Raise(Kind::ClaimFreeGems, count); }
    static void ShotEnemiesKilled(int count) { Raise(Kind::DestroyShotEnemies, count); }
    static void TankEnemiesKilled(int count) { Raise(Kind::DestroyTankEnemies, count); }
    static void NormalEnemiesKilled(int count) { Raise(Kind::DestroyNormalEnemies, count); }
    static void CriticalHits(int count) { Raise(Kind::CriticalHits, count); }
    static void UpgradedInBattle(int count) { Raise(Kind::UpgradeInBattle, count); }
    static void SkinChanged(int count) { Raise(Kind::ChangeSkin, count); }
    static void TotalWavesCleared(int count) { Raise(Kind::TotalWaves, count); }
};

}  // namespace redoubt
