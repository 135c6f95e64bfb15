/*
 * Works out and pays the silver and gold of a kill. Contacts counted while the enemy lives decide
 * which extras its gold gets. Pay first zeroes the bonuses whose weapon is not active, because
 * PaySilver and PayGold read them afterwards. Gold of both kinds of kill goes through EarnGold,
 * while silver is booked by PaySilver itself. OnEnable drops the bonus and the contacts of the
 * life before.
 */
#include "battle/enemies/KillReward.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"
#include "rules/ConfigManager.h"
#include "rules/bots/BotCtrl.h"
#include "rules/bots/BotKinds.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float kGoldChance = 70;
constexpr float kPopUpRadius = 0.5f;
// With the spread, silver lands between 195 and 235 degrees and gold between -55 and -15, so the
// two ranges never meet.
constexpr float kSilverAngle = 215, kGoldAngle = -35, kAngleSpread = 20;
/// Of each currency. A crowd dying at once would bury the field under its pay.
constexpr std::size_t kMostGainsShown = 12;

int GoldenBotBonus() {
    return GameActor::Cfg()
        .botCtrl.BotManager()
        .GetDataById<SO_Bot_Bonus>(TypeBot::GoldenAircaft)
        ->GetCurrentBonus();
}

}  // namespace

REGISTER_COMPONENT(KillReward);

void KillReward::Pay() {
    const WeaponEffects& weapons = GPm()->Tower().weaponEffects;
    if (!weapons.isCastGolden) resourceBonus = 0;
    if (!weapons.isActiveVoidNexus) enemyData.goldBonusVoidNexus = 0;
    PaySilver();
    PayGold();
}

void KillReward::PayShockwaveGold() {
    EventChallengeListenerManager::KillWithShockwave(1);
    EventDispatcher::PostEvent(EventID::EnemyDestroyedByShockwave, 0);
    // Pays 1 even when the lab value is 0, and 3 when it is 2.5. Neither the chance roll nor the
    // multipliers of PayGold apply.
    EarnGold(std::floor(Stats::Lab(IdSubjectType::SHOWCKWAVE_GOLD_BONUS)) + 1);
}

void KillReward::OnEnable() {
    resourceBonus = 0;
    highlights_.Clear();
    goldenBots_.Clear();
}

void KillReward::OnTriggerEnter(Collider& other) {
    highlights_.Enter(other);
    goldenBots_.Enter(other);
}

void KillReward::OnTriggerExit(Collider& other) {
    highlights_.Exit(other);
    goldenBots_.Exit(other);
}

void KillReward::PaySilver() {
    // Each source is cut to a whole number before the sum, so fractions never add up to an extra
    // coin: a Workshop value of 250, a drop of 1.9 and a lab value of 0.5 give 2 + 1 + 0 = 3. The
    // relic bonus works on that sum, which is then rounded down again.
    const double whole = std::floor(Stats::Workshop(UpgraderID::coin_per_kill) / 100) +
                         std::trunc(enemyData.sliverDrop) +
                         std::trunc(Stats::Lab(IdSubjectType::COIN_PER_KILL)) + std::trunc(resourceBonus);
    const float silver = std::floor(Stats::Relic(BonusTypeRelic::Coins, static_cast<float>(whole)));
    GPm()->SetSliverInGame(GPm()->SliverInGame() + silver);
    ShowGain(PoolTag::CURRENCY_SLIVER, silver);
    GameDatas::AddDataProfile(IDInfo::TotalCoinsEarned, 1);
}

void KillReward::PayGold() {
    double gold = enemyData.goldBonusVoidNexus + enemyData.goldDrop;
    if (highlights_.Any()) {
        EventChallengeListenerManager::KillInHighlight(1);
        gold += std::floor(Stats::Lab(IdSubjectType::HIGHTLIGHT_GOLD_BONUS));
    }
    // Multiplies the drop, the void nexus's bonus and the highlight's bonus, but not the gold per
    // kill, which is added further down.
    if (goldenBots_.Any()) gold *= GoldenBotBonus();
    // An enemy with no gold by now pays none at all: the gold per kill and the resource bonus come
    // only on top of a drop that also wins the roll.
    if (gold == 0 || !Extensions::Chance(kGoldChance)) return;

    const float perKill = std::floor(Stats::Workshop(UpgraderID::gold_per_kill) +
                                     Stats::Lab(IdSubjectType::GOLD_PER_KILL) / 100);
    // x_sum() scales only the drop's part. With 4 gold, an x_sum() of 2, a perKill of 2 and a
    // resource bonus of 0.5, it is 4 * 2 + 2 = 10.
    EarnGold(gold * GameDatas::x_sum() + std::floor(perKill + resourceBonus));
}

// Only the whole part is paid, and the pop-up shows what is paid, if anything.
void KillReward::EarnGold(double gold) {
    const int paid = ToInt(gold);
    if (paid != 0) ShowGain(PoolTag::CURRENCY_GOLD, paid);
    GPm()->EarnGold(paid);
}

// Silver shows on the left half of the circle and gold on the right, so that neither hides the other.
void KillReward::ShowGain(PoolTag popUp, double amount) const {
    // Only the pop-up is left out here. The callers book the pay themselves, so it is never lost
    // with it.
    if (!PoolCtrl::HasRoom(popUp, kMostGainsShown)) return;
    const float side = popUp == PoolTag::CURRENCY_GOLD ? kGoldAngle : kSilverAngle;
    PoolCtrl::Take(
        popUp,
        node.position + Direction(side + Random::Looks().Range(-kAngleSpread, kAngleSpread)) * kPopUpRadius,
        "+" + Extensions::FormatCompactNumber(amount));
}

}  // namespace redoubt
