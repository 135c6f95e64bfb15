/*
 * Turns happenings in the game into counts for event missions: the caller picks a function, and
 * `Raise` sends the matching `Kind` with the count, unchanged, through one signal.
 * `EventChallengeManager` connects to that signal and adds the count to the stored progress, so
 * two reports of 3 add 6. The signal is typed by `MissionChallengeType`, which keeps these counts
 * apart from those of `QuestEventManager`. Some functions have the same name there but feed the
 * other signal, so a happening that should count for both has to be reported to both.
 */
#pragma once

#include "rules/progress/ProgressHub.h"
#include "state/ids/MissionChallengeType.h"

namespace redoubt {

/// Where the game reports whatever an event mission may count.
class EventChallengeListenerManager : public ProgressHub<MissionChallengeType> {
public:
    static void LoginDays(int count) { Raise(Kind::LoginDays, count); }
    static void PlayArenaTimes(int count) { Raise(Kind::PlayArenaTimes, count); }
    // The kind, not the function's name, decides which progress grows: this one counts under
    // `WatchVideoTimes`.
    static void AdsWatched(int count) { Raise(Kind::WatchVideoTimes, count); }
    static void UpgradeLabTotalDays(int count) { Raise(Kind::UpgradeLabTotalDays, count); }
    static void FreeGemClaimed(int count) { Raise(Kind::ClaimFreeGemTimes, count); }
    static void NoDamageAfterWave(int count) { Raise(Kind::NoDamageAfterWave, count); }
    static void CardPurchased(int count) { Raise(Kind::BuyCards, count); }
    static void PlayWaveWithoutCard(int count) { Raise(Kind::PlayWaveWithoutCard, count); }
    static void CompleteDailyMissions(int count) { Raise(Kind::CompleteDailyMissions, count); }
    // Counts as `UpgradeWorkshop`, whereas the function of the same name in `QuestEventManager`
    // raises that enum's `Upgrade`.
    static void Upgrade(int count) { Raise(Kind::UpgradeWorkshop, count); }
    static void CriticalHits(int count) { Raise(Kind::DealCriticalDamageEnemies, count); }
    static void TotalWavesCleared(int count) { Raise(Kind::ReachWaveAnyWorld, count); }
    static void FastEnemiesKilled(int count) { Raise(Kind::KillFastEnemies, count); }
    static void BossKilled(int count) { Raise(Kind::KillBosses, count); }
    static void KillBossesOutOfRange(int count) { Raise(Kind::KillBossesOutOfRange, count); }
    static void NormalEnemiesKilled(int count) { Raise(Kind::KillNormalEnemies, count); }
    static void TankEnemiesKilled(int count) { Raise(Kind::KillTankEnemies, count); }
    static void KillRangeEnemies(int count) { Raise(Kind::KillRangeEnemies, count); }
    static void KillWithTomahawk(int count) { Raise(Kind::KillWithTomahawk, count); }
    static void KillWithShockwave(int count) { Raise(Kind::KillWithShockwave, count); }
    static void KillInHighlight(int count) { Raise(Kind::KillInHighlight, count); }
    static void EnemiesInVoidNexus(int count) { Raise(Kind::EnemiesInVoidNexus, count); }
    static void KillDuringGoldenSanctuary(int count) { Raise(Kind::KillDuringGoldenSanctuary, count); }
    static void KillWithMine(int count) { Raise(Kind::KillWithMine, count); }
    static void KillWithSatellite(int count) { Raise(Kind::KillWithSatellite, count); }
    static void SkipWaves(int count) { Raise(Kind::SkipWaves, count); }
    static void PlayForHours(int count) { Raise(Kind::PlayForHours, count); }
};

}  // namespace redoubt
