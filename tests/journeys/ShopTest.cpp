/*
 * Plays the shop tab through its buttons and checks the stored gems and gold, once for the free
 * offers and once for the gold packs. Both tests restart the game part way, so the balances they
 * compare afterwards come from the save and not from memory.
 */
#include "menu/shop/BasePack.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

using ShopJourney = GameTest;

TEST_F(ShopJourney, TheFreeOffersComeBackAfterThreeHoursAndNotWithARestart) {
    constexpr double kHour = 3600;
    StartAtHome();
    GameDatas::Gem.Set(0);
    GameDatas::Gold.Set(0);
    Tap("OnClickTab", 4);
    // Each offer is tapped twice in a row. The second tap must give nothing, or the amounts
    // checked after the restart would be double.
    for (const char* claim : {"ShopCtrl/OnClickBtnClaim", "ShopCtrl/ClaimFree"}) {
        game.Tap(claim);
        game.Tap(claim);
    }

    EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::ClaimFreeGems), 1)
        << "nor a second claim nor gold counts";
    EXPECT_EQ(GameDatas::GetProgressMissionChallenge(MissionChallengeType::ClaimFreeGemTimes), 1);

    // The restart falls at 2.9 hours, and the 0.1 hours skipped later bring the total to three.
    // Had the restart begun the wait anew, the offers would still be closed then.
    game.Skip(2.9 * kHour);
    Restart();
    EXPECT_EQ(GameDatas::Gem(), GemPack("free_gems").amount);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::TotalGemsEarned), GameDatas::Gem());
    EXPECT_EQ(GameDatas::Gold(), GoldPack("free_gold").amount);
    Tap("OnClickTab", 4);
    EXPECT_FALSE(CanTap("ShopCtrl/OnClickBtnClaim"));
    EXPECT_FALSE(CanTap("ShopCtrl/ClaimFree"));

    game.Skip(0.1 * kHour);
    game.Wait(1);
    EXPECT_EQ(TextOf("GemShopFreeElement/txt_time"), "Free");
    EXPECT_TRUE(CanTap("ShopCtrl/OnClickBtnClaim"));
    EXPECT_TRUE(CanTap("ShopCtrl/ClaimFree"));
}

TEST_F(ShopJourney, EachGoldPackTakesExactlyItsGemsAndTheGoldIsKept) {
    StartAtHome();
    Tap("OnClickTab", 4);
    GameDatas::Gold.Set(0);
    float gold = 0;
    for (int index = 0; const char* key : {"gold_small", "gold_medium", "gold_large"}) {
        const GoldPack pack(key);
        // One gem short of the price, the pack shows its blocked button and the tap must leave the
        // gold alone. The gem added next makes the balance equal the price, so the purchase must
        // end on exactly 0.
        GameDatas::Gem.Set(pack.price - 1);
        Tap("ShopCtrl/obj_BuyHide/Claim");
        EXPECT_EQ(GameDatas::Gold(), gold) << key;

        GameDatas::Gem.Add(1);
        // The index moves on with each purchase, so the keys must stand in the order in which the
        // shop lists its packs.
        Tap("ShopCtrl/obj_Buy", index++);
        gold += static_cast<float>(pack.amount);
        EXPECT_EQ(GameDatas::Gold(), gold) << key;
        EXPECT_EQ(GameDatas::Gem(), 0) << key;
    }

    Restart();
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(GameDatas::Gem(), 0);
}

}  // namespace
}  // namespace redoubt
