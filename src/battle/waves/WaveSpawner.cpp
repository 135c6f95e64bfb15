/*
 * Runs the battle as one endless coroutine: after a first wait it raises the wave number, spawns a
 * shuffled queue, with a boss on some waves, and waits until the enemy count is used up before it
 * reports the wave cleared. Kills arrive as events and lower that count, which lets the coroutine
 * go on. Spawn gives each enemy its place, kind and drops, then CreateEnemy or CreateBoss fills in
 * stats from the spawn table, the wave being played and the derived spawner's hooks.
 */
#include "battle/waves/WaveSpawner.h"

#include "battle/enemies/EnemyData.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/waves/WaveRules.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/time/TimeGame.h"
#include "framework/time/Yielders.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"

namespace redoubt {
namespace {

constexpr float kBossSpeedFactor = 0.3f;
constexpr float kBossHealthFactor = 10;
/// A ranged enemy's reach, as a share of the tower's.
constexpr float kRangedReach = 0.5f;

}  // namespace

EnemyData& WaveSpawner::CreateEnemy(TypeMonster kind) {
    EnemyData& enemy = Spawn(Extensions::RandomValue(table_.enemyPools.at(kind)), kind);
    const BaseDataInforEnemy& base = table_.baseDataInforEnemy;
    const KindFactors factors = WaveRules::FactorsOf(kind);
    const Strength strength = EnemyStrength(GPm()->wavePlaying);

    SO_EnemyData& record = enemy.DataInformation();
    record.maxHP = strength.health * factors.health;
    record.damage = strength.damage;
    // A ranged enemy ignores the base row's range and stands at half of the tower's, as that is
    // when it spawns.
    record.attackRange = kind == TypeMonster::Ranged ? GPm()->Tower().towerData.attackRange() * kRangedReach
                                                     : base.attackRange;
    record.attackSpeed = base.attackSpeed;
    // The kind's factor goes in before the wave's increase, so a Tank's halving does not shrink
    // the flat part that the wave adds.
    record.spdMove = WaveRules::SpeedMoveTranslation(base.speedMove * factors.speed, GPm()->wavePlaying);
    return enemy;
}

// The record is set up once a battle, so each boss builds on what the one before it left there.
EnemyData& WaveSpawner::CreateBoss() {
    EnemyData& boss = Spawn(table_.boss, TypeMonster::Boss);
    SO_EnemyData& record = boss.DataInformation();
    // Only the first boss starts from the base row; later ones skip this and keep the record as it
    // stands.
    if (!std::exchange(isSpawnBoss, true)) {
        record.spdMove = table_.baseDataInforEnemy.speedMove * kBossSpeedFactor;
        record.maxHP = table_.baseDataInforEnemy.maxHp;
        boss.bonusMaxHP = 1;
        record.maxHP = boss.maxHP() * kBossHealthFactor;
    }
    // Worked out before the record changes, so both additions rest on the strength that the boss
    // before left.
    const Strength growth = BossGrowth(boss, GPm()->wavePlaying);
    record.maxHP = growth.health + boss.maxHP();
    record.damage = growth.damage + boss.damage();
    // The input is the record's own last result, so the wave's increase is applied again with each
    // boss; before wave 20 the speed stays the same.
    record.spdMove = WaveRules::SpeedMoveTranslation(record.spdMove, GPm()->wavePlaying);
    return boss;
}

void WaveSpawner::OnStart() {
    EventDispatcher::AddEvent(EventID::OnEnemyKilled, this, &WaveSpawner::OnEnemyKilled);
    Run(SpawnEnemiesInGameNew());
}

Routine WaveSpawner::SpawnEnemiesInGameNew() {
    co_await Yielders::Get(table_.firstTimeSpawn);
    for (;;) {
        ++wave;
        co_await PlayWave();
        FinishWave();
    }
}

Routine WaveSpawner::PlayWave() {
    // Cleared for each wave, so that FinishWave judges this one alone.
    GPm()->isTowerTakeDmg = false;
    // Must be set before anything spawns, since Spawn, CreateEnemy and CreateBoss take the wave
    // from here.
    GPm()->wavePlaying = wave;
    QuestEventManager::WavesCleared(1);
    QuestEventManager::TotalWavesCleared(1);
    OnWaveBegins();

    const std::vector<TypeMonster> queue = ShuffledQueue();
    const bool hasBoss = table_.waveSpawnBoss > 0 && wave % table_.waveSpawnBoss == 0;
    // Set in full before the first spawn, so kills made while the queue is still running out are
    // already subtracted from the right total.
    countEnemies = static_cast<int>(queue.size()) + hasBoss;
    EventDispatcher::PostEvent(EventID::OnRefreshUIWave, countEnemies);
    if (!hasBoss) AudioManager::PlaySoundStatic("wave_start");

    // Read once, so a change of game speed during the wave affects the spacing only from the next
    // wave on.
    const float delay = GetTimeSpawn();
    // The boss takes no turn in the queue: the first ordinary enemy follows it without a wait.
    if (hasBoss) CreateBoss();
    for (const TypeMonster kind : queue) {
        CreateEnemy(kind);
        co_await Yielders::Get(delay);
        // The shortest delays round to nothing, and would run on through a pause.
        co_await Until([] { return Time::Delta() > 0; });
    }
    co_await Until([this] { return countEnemies <= 0; });
}

void WaveSpawner::FinishWave() {
    // The derived spawner records the wave before the event tells listeners that it is over.
    OnWaveCleared();
    EventDispatcher::PostEvent(EventID::FinishWave);
    if (!GPm()->isTowerTakeDmg) EventChallengeListenerManager::NoDamageAfterWave(1);
    if (Cfg().cardCtrl.currentIndexSet == 0) EventChallengeListenerManager::PlayWaveWithoutCard(1);
}

void WaveSpawner::OnEnemyKilled() {
    --countEnemies;
    ++countEnemiesKilled;
}

std::vector<TypeMonster> WaveSpawner::ShuffledQueue() const {
    const WaveRates& rates = WaveRules::GetWaveRates(wave);
    const float total = rates.baseSpawnRate * Crowding();

    std::vector<TypeMonster> queue;
    const auto add = [&](TypeMonster kind, int percent) {
        // Each kind is converted to a whole number on its own, so the queue's size may differ a
        // little from the total. Wave 1 at the usual crowding has a total of 10 * 2 = 20: 19
        // Normal and 1 Fast.
        queue.insert(queue.end(), ToInt(total * percent / 100), kind);
    };
    add(TypeMonster::Normal, 100 - rates.fastRate - rates.tankRate - rates.rangedRate);
    add(TypeMonster::Fast, rates.fastRate);
    add(TypeMonster::Tank, rates.tankRate);
    add(TypeMonster::Ranged, rates.rangedRate);
    Random::Shuffle(queue);
    return queue;
}

float WaveSpawner::GetTimeSpawn() const {
    // The first card is a percentage, so 20 shortens the delay to 0.8 of itself; the second is
    // already a factor.
    const float cards =
        (1 - Stats::Card(CardID::COMMON_SPAWN_FASTER) / 100) * Stats::CardFactor(CardID::COMMON_SPAWN_SLOWER);
    return cards * WaveRules::GetSpeedModifier(TimeGame::TimeGameplay()) * table_.baseSpawnTime *
           WaveRules::SpawnDelay(wave);
}

EnemyData& WaveSpawner::Spawn(PoolTag tag, TypeMonster kind) {
    const Vec2 place = GPm()->Tower().Position() + Extensions::GetRandomPosition(table_.rangeSpawn);
    auto& enemy = PoolCtrl::Take(tag, place).node.As<EnemyData>();
    // Throws for a kind without a row, so Boss needs one here too, though its template comes from
    // elsewhere in the table.
    const EnemyDropGoldOrSliver& drop = table_.goldOrSliverDrop.at(kind);
    enemy.typeMonster = kind;
    enemy.goldDrop = table_.baseDataInforEnemy.goldWorldBase * drop.gold;
    enemy.sliverDrop = SilverDrop(drop.sliver, GPm()->wavePlaying);
    return enemy;
}

}  // namespace redoubt
