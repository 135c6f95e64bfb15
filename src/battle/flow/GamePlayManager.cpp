/*
 * Keeps a battle's silver, gold and gems, and pays for each finished wave. The setters store an
 * amount and post its event, so that listeners learn of the change; EarnGold also adds to the gold
 * in GameDatas. OnStart subscribes to FinishWave, which sets off the wave's pay. The other methods
 * serve the breaks in a battle: a revival clears the field first, quitting stores where to resume,
 * and destruction reports the time played.
 */
#include "battle/flow/GamePlayManager.h"

#include "battle/enemies/EnemyCrowd.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/tower/TowerRevival.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "rules/GameManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr int kNearestUpgradeText = 3, kFarthestUpgradeText = 5;

}  // namespace

REGISTER_COMPONENT(GamePlayManager);

TowerCtrl& GamePlayManager::Tower() const {
    return Instances<TowerCtrl>::Required();
}

void GamePlayManager::SetGemInGame(float gems) {
    gemInGame = gems;
    EventDispatcher::PostEvent(EventID::OnGemChanged_ingame, 0);
}

void GamePlayManager::SetGoldInGame(float gold) {
    goldInGame = gold;
    EventDispatcher::PostEvent(EventID::OnGoldChanged_ingame, 0);
}

void GamePlayManager::SetSliverInGame(float silver) {
    sliverInGame = silver;
    EventDispatcher::PostEvent(EventID::OnSilverChanged_ingame, 0);
}

// The same whole number goes to the battle's counter and to GameDatas::Gold. SetGoldInGame alone
// changes only the counter.
void GamePlayManager::EarnGold(int gold) {
    SetGoldInGame(goldInGame + gold);
    GameDatas::Gold.Add(gold);
}

// The loop relies on Destroy taking the enemy out of the crowd's list, or it would not end. It
// asks for the front one anew each time, because deaths and splits change the list and would
// invalidate an iterator.
void GamePlayManager::RevivalTower() {
    // Until none is left, since a split enemy's death brings copies that must die as well.
    const std::vector<EnemyCtrl*>& enemies = EnemyCrowd::instance()->Enemies();
    while (!enemies.empty()) enemies.front()->destroy.Destroy(nullptr);
    // Comes last, so that the tower returns to an empty field.
    Tower().towerRevival.Revival();
}

void GamePlayManager::EndRoundWave(bool isResume) {
    // An arena battle or the demo must not overwrite the stored wave and world of the normal game.
    if (Gm().isBattleArena || GameDatas::IsTut_PlayDemo()) return;
    GameDatas::ResumeWave(GameDatas::CurrentWorld(), isResume);
    // Wave and world are stored even when isResume is false; only the line above depends on it.
    GameDatas::SetWaveInResume(GameDatas::CurrentWorld(), wavePlaying);
    GameDatas::SetWorldInResume(worldPlaying);
}

void GamePlayManager::SpawnTextUpgrader(std::string_view infor) {
    const int radius = Random::Looks().Range(kNearestUpgradeText, kFarthestUpgradeText + 1);
    // Only the sideways part of a random direction is used, so the text stays level with the tower
    // and often lies nearer than the radius: a radius of 4 at 60 degrees puts it 2 units aside.
    const float aside = Direction(Random::Looks().Range(0.0f, 360.0f)).x * radius;
    PoolCtrl::Take(PoolTag::TEXT_POP_WAVE_DONE, Tower().node.WorldPosition() + Vec2{aside, 0},
                   LanguageManager::GetText("battle_upgrade_prefix") + std::string(infor));
}

void GamePlayManager::OnCreate() {
    // This override hides the base class's version, which has to be called by hand.
    Singleton::OnCreate();
    time_play_seconds = Time::RealNow();
}

void GamePlayManager::OnStart() {
    EventDispatcher::AddEvent(EventID::FinishWave, this, &GamePlayManager::OnFinishWave);
}

void GamePlayManager::OnApplicationQuit() {
    // EndRoundWave would return by itself in the arena; this check also keeps the welcome-back
    // from being set.
    if (Gm().isBattleArena) return;
    EndRoundWave(true);
    GameDatas::ActiveWelcomeBack(true);
}

void GamePlayManager::OnDestroy() {
    const int seconds = ToInt(Time::RealNow() - time_play_seconds);
    GameAnalytics::LogEvent_TimePlay(seconds);
    GameDatas::AddDataProfile(IDInfo::BattleTime, seconds);
}

// The order counts: SetSliverInterest reads the silver in hand, which by then includes the wave's
// pay.
void GamePlayManager::OnFinishWave() {
    PayWaveSilver();
    PayWaveGold();
    SetSliverInterest();
}

void GamePlayManager::PayWaveSilver() {
    const int fromCard = ToInt(Stats::Card(CardID::RARE_SILVER_RWD));
    const int fromLab = ToInt(Stats::Lab(IdSubjectType::COIN_PER_WAVE));
    const float income = Stats::Workshop(UpgraderID::coin_per_wave) + (fromCard + fromLab);
    // This interest is on the wave's income, not on the silver in hand. A Workshop value of 10, a
    // card value of 3.7 and a lab value of 2 make an income of 10 + 3 + 2 = 15; a rate of 0.1 adds
    // 1, so 16 is paid.
    const float interest = std::floor(Stats::Workshop(UpgraderID::coin_interest) * income);

    SetSliverInGame(sliverInGame + (interest + income));
    GameDatas::AddDataProfile(IDInfo::TotalCoinsEarned, fromCard);
}

void GamePlayManager::PayWaveGold() {
    // The three are added before the cut to a whole number, so their fractions count together: 1.5
    // + 1.5 + 0 pays 3.
    const int gold = ToInt(Stats::Workshop(UpgraderID::gold_bonus_each_wave) +
                           Stats::Card(CardID::RARE_GOLD_RWD) + Stats::Lab(IdSubjectType::GOLD_PER_WAVE));
    EarnGold(gold);
    GameDatas::AddDataProfile(IDInfo::TotalGoldEarned, gold);
}

void GamePlayManager::SetSliverInterest() {
    if (!GameDatas::IsClusterUnlockLabInfor(LabCategory::WORKSHOP_INTEREST)) return;
    // An INTEREST of 0 makes fmod yield NaN, which fails the comparison below and leaves the
    // silver as it is.
    const float interest = std::ceil(std::fmod(sliverInGame, Stats::Lab(IdSubjectType::INTEREST)));
    // Unannounced: the counter shows it with the next kill.
    if (interest <= Stats::Lab(IdSubjectType::MAX_INTEREST)) sliverInGame += interest;
}

}  // namespace redoubt
