/*
 * Runs the waves of a world battle on top of WaveSpawner, with the spawn table chosen by the
 * current world. Strength comes from two growth curves, a factor for the world and, for ordinary
 * enemies, a difficulty multiplier. Starting may first restore a saved wave. Saved flags keep each
 * tutorial cue from repeating and remember that wave 40 was reached, which raises the crowding in
 * later battles.
 */
#include "battle/waves/SpawnEnemies.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/waves/GrowthCurve.h"
#include "battle/waves/WaveRules.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/GameManager.h"
#include "rules/TutorialCues.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "state/ids/WorldType.h"

namespace redoubt {
namespace {

constexpr std::string_view kWorldTable = "data/battle/worlds.json";
constexpr int kManualAimWave = 4;
/// Once a player has reached this wave, all their battles are more crowded.
constexpr int kVeteranWave = 40;
constexpr float kVeteranCrowding = 3.6f;

constexpr float kStrengthScale = 0.35f;
constexpr GrowthCurve kHealth{0.8f, 0.05f, 1.5f, {2.13f, 2.14f, 2.15f, 2.23f, 2.35f, 2.49f, 2.64f}};
constexpr GrowthCurve kDamage{0.16f, 0.021f, 1.07f, {2.007f, 2.009f, 2.011f, 2.027f, 2.052f, 2.08f, 2.109f}};
// Indexed by world from 0 to 12. A further world needs its own entry here, or at() throws.
constexpr std::array<float, 13> worldDifficultyMultiplierDict{1,     1,     1,    1,  1.05f, 1.11f, 1.2f,
                                                              1.38f, 1.75f, 4.3f, 41, 410,   9000};

// Does nothing when there is no tutorial. The callers set their saved flags regardless, so a cue
// missed that way is not given later.
void Cue(void (TutorialCues::*sequence)()) {
    if (TutorialCues* tutorial = TutorialCues::Current()) (tutorial->*sequence)();
}

}  // namespace

REGISTER_COMPONENT(SpawnEnemies);
REGISTER_TABLE(kWorldTable, SpawnTable::ReadEveryRow<WorldType>);

// The base is built before world_, so its argument has to ask GameDatas. Passing world_ there
// would read it before it is set.
SpawnEnemies::SpawnEnemies()
    : WaveSpawner(SpawnTable::Of(kWorldTable, static_cast<WorldType>(GameDatas::CurrentWorld()))),
      world_(GameDatas::CurrentWorld()) {}

void SpawnEnemies::OnCreate() {
    GPm()->worldPlaying = world_;
}

void SpawnEnemies::OnStart() {
    if (Gm().isResumeWave) {
        // Known at once, or quitting during the first wait would save wave 0 over the saved round.
        GPm()->wavePlaying = std::max(GameDatas::GetWaveInResume(world_), 1);
        // Stands one behind, so that the saved wave is the next to begin: a save at 12 gives 11.
        // It must be set before WaveSpawner::OnStart.
        wave = GPm()->wavePlaying - 1;
        EventDispatcher::PostEvent(EventID::OnRefreshTextWaveUI, 0);
    }
    WaveSpawner::OnStart();
    Run(IE_TriggerFirstKilled());
}

void SpawnEnemies::OnWaveBegins() {
    if (wave == kManualAimWave && !GameDatas::isTutBuildPhase2()) {
        Cue(&TutorialCues::StartTutorial_buildBase2);
        GameDatas::isTutBuildPhase2.Set(true);
    }
    // Tested with "or later", so a round resumed beyond wave 40 sets the flag too.
    if (wave >= kVeteranWave) {
        GameDatas::AdvanceBeginnerQuest(BeginnerQuestID::PASS_WAVE_40);
        GameDatas::IsFirstDoneWave40.Set(true);
    }
}

float SpawnEnemies::Crowding() const {
    return GameDatas::IsFirstDoneWave40() ? kVeteranCrowding : kUsualCrowding;
}

void SpawnEnemies::OnWaveCleared() {
    GameAnalytics::LogEventPlay(world_, wave);
    GameDatas::SetHighestWaveInWorld(world_, wave);
    GameDatas::AdvanceBeginnerQuest(BeginnerQuestID::PASS_5_WAVE);
    EventChallengeListenerManager::TotalWavesCleared(1);
}

WaveSpawner::Strength SpawnEnemies::EnemyStrength(int ofWave) const {
    return Grown(worldDifficultyMultiplierDict.at(world_), ofWave);
}

// Bosses grow along the same curves but without the world's multiplier. In world 10 it is 41 for
// ordinary enemies and 1 for a boss.
WaveSpawner::Strength SpawnEnemies::BossGrowth(const EnemyData&, int ofWave) const {
    return Grown(1, ofWave);
}

WaveSpawner::Strength SpawnEnemies::Grown(float multiplier, int ofWave) const {
    const float factor = WaveRules::TierFactor(world_) * multiplier;
    // For wave 1 in world 0 the health curve gives 0.8 + 0.05 + 1.5 = 2.35, and scaled by 0.35
    // about 0.82, before the factor is applied.
    return {factor * kHealth.At(world_, ofWave) * kStrengthScale,
            factor * kDamage.At(world_, ofWave) * kStrengthScale};
}

Routine SpawnEnemies::IE_TriggerFirstKilled() {
    // This flag is true until its cue has been given, the reverse of the other tutorial flags
    // here.
    if (GameDatas::IsTut_Play()) {
        Cue(&TutorialCues::StartTutorial_buildBase);
        GameDatas::IsTut_Play.Set(false);
    }
    co_await Until([this] { return countEnemiesKilled > 0; });
    // Checked only after the first kill, so the routine waits for it even when the cue was given
    // long ago.
    if (GameDatas::IsTut_0_Upgrade()) co_return;
    GameDatas::IsTut_0_Upgrade.Set(true);
    Cue(&TutorialCues::StartTutorial_buildBase1);
}

}  // namespace redoubt
