/*
 * Offers the battle's gold multiplied in return for a video, pays the claim once and leads home.
 * Both ways of claiming are meant to end in one payment, which the claimed flag guards.
 */
#include "battle/ui/popups/BonusRewardEndGame.h"

#include <utility>

#include "battle/ui/popups/BattleResult.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "rules/WatchAds.h"

namespace redoubt {

REGISTER_COMPONENT(BonusRewardEndGame);

BonusRewardEndGame::BonusRewardEndGame() {
    Bind("btn_yes", "OnClickYes", &BonusRewardEndGame::OnClickYes);
    Bind("btn_x1", "OnClickX1", &BonusRewardEndGame::OnClickX1);
    // Dismissing shares its handler with the x1 button.
    Bind("btn_dismiss", "OnClickClose", &BonusRewardEndGame::OnClickX1);
}

void BonusRewardEndGame::Open(float offered, std::int64_t gold) {
    multiply = offered;
    goldRwd = gold;
    // Lets the same popup be opened and claimed again.
    isClaimed = false;
    txt_des.SetText(LanguageManager::Format("gold_bonus_des", multiply));
    txt_gold.SetText(std::to_string(ToInt<std::int64_t>(static_cast<float>(goldRwd) * multiply)));
    node.SetActive(true);
}

void BonusRewardEndGame::OnClickYes() {
    if (!isClaimed) WatchAds::WatchRewardedVideo([this] { ClaimRwd(multiply); }, "EndGame_X2");
}

void BonusRewardEndGame::ClaimRwd(float taken) {
    // Checked again because another claim may have come in before the video's callback.
    if (std::exchange(isClaimed, true)) return;

    const float amount = static_cast<float>(goldRwd) * taken;
    txt_gold.SetText(std::to_string(ToInt<std::int64_t>(amount)));
    BattleResult::PayGold(amount);
    // With no gold there are no coins to fly, so it goes home directly.
    if (amount == 0) {
        BattleResult::GoHome();
    } else {
        BattleResult::GoHomeAfterCoins(txt_gold);
    }
}

}  // namespace redoubt
