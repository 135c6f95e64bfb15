/*
 * Names a reward and hands it out. Grant picks a helper by typeMilestone: currencies go through
 * Earn, while unlocks are written to GameDatas before the UI that depends on them is told. That
 * order matters, because a listener that reads the store back has to find the new state. Currency
 * separates the two groups, and Grant itself relies on it for its currency cases.
 */
#include "menu/milestones/MilestoneReward.h"

#include <algorithm>

#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "menu/workshop/TabUpgraderManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {
namespace {

// Falls back to a name formatted from the enum member when the language has no text for its key.
std::string NameOf(NamedEnum auto member) {
    const std::string& key = EnumName(member);
    return LanguageManager::HasText(key) ? LanguageManager::GetText(key) : Extensions::FormatEnumName(member);
}

void Earn(const Reward& reward) {
    // Gold alone is reported to analytics here, but whatever the currency, it is granted and
    // counted as earned.
    if (reward.type == CurrencyType::GOLD)
        GameAnalytics::LogEvent_EarnGold("reward_milestone", reward.amount);
    reward.Grant();
    reward.CountAsEarned();
}

void UnlockFeature(const Stored<bool>& flag) {
    flag.Set(true);
    EventDispatcher::PostEvent(EventID::OnRefeshUIHome, 0);
}

void UnlockWorld(WorldType world) {
    // The stored world can only rise: if it is 3, claiming a reward for world number 1 leaves it
    // at 3.
    GameDatas::SetHighestWorld(std::max(GameDatas::GetHighestWorld(), static_cast<int>(world)));
    EventDispatcher::PostEvent(EventID::OnRefeshUIHome, 0);
}

void UnlockAvatar(TypeAvatar avatar) {
    GameDatas::UnlockAvatar(avatar);
    EventDispatcher::PostEvent(EventID::OnRefeshAvatarUnlock, 0);
}

void UnlockCluster(UpgraderCategory cluster) {
    GameDatas::UnlockClusterUpgrader(cluster);
    // The workshop tab may not exist at the moment, and then storing the unlock is enough.
    if (TabUpgraderManager* workshop = TabUpgraderManager::instance()) workshop->OnRefreshClusterUpgrader();
}

void UnlockCluster(LabCategory cluster) {
    GameDatas::UnlockClusterLabInfor(cluster);
    EventDispatcher::PostEvent(EventID::OnRefeshUILabs, 0);
}

}  // namespace

std::string MilestoneReward::Title() const {
    if (amount != 0) return std::to_string(amount) + " ";
    // One type stands for a whole family of clusters, so the name has to come from the category.
    if (typeMilestone == TypeMilestone::UNLOCK_LAB_INFOR) return NameOf(labCategory);
    if (typeMilestone == TypeMilestone::UNLOCK_UPGRADER_INFOR) return NameOf(upgraderCategory);
    return NameOf(typeMilestone);
}

std::optional<CurrencyType> MilestoneReward::Currency() const {
    switch (typeMilestone) {
        case TypeMilestone::POWER_STONE: return CurrencyType::POWER_STONE;
        case TypeMilestone::GOLD: return CurrencyType::GOLD;
        case TypeMilestone::GEM: return CurrencyType::GEM;
        default: return std::nullopt;
    }
}

void MilestoneReward::Grant() const {
    using enum TypeMilestone;
    switch (typeMilestone) {
        case POWER_STONE:
        case GOLD:
        // The dereference holds because Currency has a value for exactly these three kinds. A new
        // currency needs a case in both switches.
        case GEM: return Earn(Reward(*Currency(), amount));

        case DAILY_GIFT: return UnlockFeature(GameDatas::isUnlockDailyGift);
        case LABS: return UnlockFeature(GameDatas::isUnlockLab);
        case CARDS: return UnlockFeature(GameDatas::IsUnlockFeatureCard);
        case LUCKY_DRAW: return UnlockFeature(GameDatas::isUnlockLuckyDraw);
        case RANKING: return UnlockFeature(GameDatas::isUnlockRanking);
        case AREA: return UnlockFeature(GameDatas::IsUnlockFeatureArena);

        case WORLD_2: return UnlockWorld(WorldType::WORLD2);
        case WORLD_3: return UnlockWorld(WorldType::WORLD3);
        case WORLD_4: return UnlockWorld(WorldType::WORLD4);
        case WORLD_5: return UnlockWorld(WorldType::WORLD5);
        case WORLD_6: return UnlockWorld(WorldType::WORLD6);

        case AVATAR_QUANTUM_CANNON: return UnlockAvatar(TypeAvatar::AVATAR_QUANTUM_CANNON);
        case AVATAR_PHOTON_BLASTER: return UnlockAvatar(TypeAvatar::AVATAR_PHOTON_BLASTER);
        case AVATAR_CYBERNOVA: return UnlockAvatar(TypeAvatar::AVATAR_CYBERNOVA);

        case UNLOCK_UPGRADER_INFOR: return UnlockCluster(upgraderCategory);
        case UNLOCK_LAB_INFOR: return UnlockCluster(labCategory);
        default: return;
    }
}

}  // namespace redoubt
