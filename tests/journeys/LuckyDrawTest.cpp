/*
 * Checks the lucky wheel from its table to its payout. The fixture unlocks the draw and opens its
 * popup, and Spin taps the button there. Wealth adds up gold, gems and power stones, so a test can
 * compare payouts without knowing which slice was drawn. Time is moved with game.Wait for the
 * turning wheel and with game.Skip for the daily lock. The two table tests need no scene, just an
 * AppScope.
 */
#include <cmath>

#include "engine/core/Failures.h"
#include "engine/ui/Widget.h"
#include "framework/scenes/LoadSceneManager.h"
#include "menu/wheel/SpinPurse.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {

namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kSpinSeconds = 5;

class LuckyDrawTest : public GameTest {
protected:
    LuckyDrawTest() {
        GameDatas::isUnlockLuckyDraw.Set(true);
        StartAtHome();
        Tap("BtnLuckyDraw");
    }

    static float Wealth() { return GameDatas::Gold() + GameDatas::Gem() + GameDatas::PowerStone(); }

    void Spin() { Tap("btn_spin"); }
};

TEST_F(LuckyDrawTest, PaysTheSliceUnderThePointerAndUsesNoSpinWhileItTurns) {
    const SO_LuckyDraw table(Table::Load("data/lucky_draw.json"));
    const int count = static_cast<int>(table.luckyDraws.size());
    GameDatas::CountSpinFree.Set(2);
    // The first round still leaves 2 in CountSpinFree because the day's free spin is used before
    // the stored ones. The second tap of a round falls while the wheel turns and must cost
    // nothing.
    for (const int held : {2, 1, 0}) {
        for (const auto* balance : {&GameDatas::Gold, &GameDatas::Gem, &GameDatas::PowerStone})
            balance->Set(0);
        Spin();
        Spin();
        EXPECT_EQ(Wealth(), 0);
        game.Wait(kSpinSeconds - 0.5);

        // Turning the wheel forward brings earlier slices under the pointer, hence the
        // subtraction. With 8 slices, 90 degrees is 2 steps and gives slice 6. At 359 degrees the
        // rounding gives 8, which the inner remainder makes 0, and the outer one turns the
        // resulting 8 into slice 0.
        const float turned = game.Widgets("wheelCircle").front()->node.rotation;
        const LuckyDraw& shown =
            table.luckyDraws[(count - std::lround(turned * count / 360) % count) % count];
        EXPECT_EQ(GameDatas::GetCurrency(shown.currencyType), shown.amount);
        EXPECT_EQ(GameDatas::CountSpinFree(), held);
    }

    EXPECT_TRUE(Shows("lockSpin"));
    // The minute held back outweighs the seconds that the three spins took, so the lock must still
    // be there.
    game.Skip(kDay - 60);
    game.Wait(1);
    EXPECT_TRUE(Shows("lockSpin"));
    game.Skip(60);
    game.Wait(1);
    EXPECT_FALSE(Shows("lockSpin"));
}

TEST_F(LuckyDrawTest, AClockSetBackHoldsTheFreeSpinBackForADayAtMost) {
    Spin();
    game.Wait(kSpinSeconds);
    game.Skip(-3 * kDay);
    game.Wait(1);
    EXPECT_TRUE(Shows("lockSpin"));
    // The clock now stands two days before the spin, yet the wait has ended: it is capped at one
    // day from the earlier time.
    game.Skip(kDay);
    game.Wait(1);
    EXPECT_FALSE(Shows("lockSpin"));
}

TEST_F(LuckyDrawTest, AnInterruptedSpinIsPaidOnce) {
    const std::function<void()> interruptions[] = {[this] { Tap("PopupLuckyDraw/btn_close"); },
                                                   [this] {
                                                       LoadSceneManager::LoadSceneAsync(TypeScene::Arena);
                                                       WaitForScene("Arena");
                                                       LoadSceneManager::LoadSceneAsync(TypeScene::GameMenu);
                                                       WaitForScene("GameMenu");
                                                   },
                                                   [this] { Restart(); }};
    // Two stored spins and the day's free one cover the three interruptions.
    GameDatas::CountSpinFree.Set(2);
    for (const auto& interrupt : interruptions) {
        Spin();
        const float paid = Wealth() + static_cast<float>(GameDatas::OwedSpinAmount());
        // Guards against an empty test: had no spin started, nothing would be owed and the later
        // comparisons would hold anyway.
        ASSERT_GT(paid, Wealth());
        interrupt();
        EXPECT_EQ(Wealth(), paid);
        Tap("BtnLuckyDraw");
        // Reopening the popup and waiting out a full turn gives a second payment the time to show
        // up.
        game.Wait(kSpinSeconds);
        EXPECT_EQ(Wealth(), paid);
    }
}

TEST_F(LuckyDrawTest, ASpinCutShortByACrashIsPaidAtTheNextVisit) {
    const float gems = GameDatas::Gem();
    game.Restart();
    // The spin is used up before the home screen is there, so no wheel is turning that could pay
    // it.
    SpinPurse::Use({CurrencyType::GEM, 10, 1, {}});
    WaitForScene("GameMenu");
    Tap("BtnLuckyDraw");
    EXPECT_EQ(GameDatas::Gem(), gems + 10);
}

TEST_F(LuckyDrawTest, ExtraSpinsAddUpAndGemsBuyTwoLotsADay) {
    GameDatas::Gem.Set(22);
    Tap("BtnSpinUsingAds");
    // Two purchases cost 5 and 10 gems, which takes 22 down to 7, and the third tap buys nothing.
    // A day later the price is back at 5, leaving 2 gems against a next price of 10.
    for (int tap = 0; tap < 3; ++tap) Tap("BtnMoreTurn");
    Tap("BtnSpinUsingAds");
    EXPECT_EQ(GameDatas::CountSpinFree(), 5);
    EXPECT_EQ(GameDatas::Gem(), 7);

    game.Skip(kDay);
    Tap("BtnMoreTurn");
    EXPECT_EQ(GameDatas::Gem(), 2);
    EXPECT_EQ(TextOf("PopupLuckyDraw/txtPrice"), "10");
    EXPECT_TRUE(Shows("PopupLuckyDraw/btnUnBuy"));
}

TEST(LuckyDrawTableTest, PicksByWeightAndNeverASliceWithoutOne) {
    const AppScope app;
    const SO_LuckyDraw table(
        Table::Parse(R"([{"currencyType": "GEM", "amount": 1, "rate": 0, "color": "#000000"},
                                              {"currencyType": "GEM", "amount": 1, "rate": 1, "color": "#000000"},
                                              {"currencyType": "GEM", "amount": 1, "rate": 3, "color": "#000000"},
                                              {"currencyType": "GEM", "amount": 1, "rate": 0, "color": "#000000"}])",
                     "wheel.json"));
    // The weights 0, 1, 3, 0 sum to 4, so slice 1 ends at 0.25, that roll included, and slice 2
    // covers the rest. Rolls 0 and 1 are the ends where a slice of weight 0 could slip in.
    for (const auto& [roll, slice] : {std::pair{0.0, 1}, {0.25, 1}, {0.26, 2}, {1.0, 2}}) {
        EXPECT_EQ(table.Pick(roll), slice) << roll;
    }
}

TEST(LuckyDrawTableTest, RefusesAWheelThatItCannotCutEvenly) {
    const AppScope app;
    const std::string slice = R"({"currencyType": "GOLD", "amount": 1, "rate": 1, "color": "#000000"})";
    // 7 and 11 don't divide 360 into whole degrees. 1 and 15 do, but are refused as well, so an
    // even cut alone is not enough.
    for (const auto& [count, isEven] :
         {std::pair{1, false}, {5, true}, {7, false}, {8, true}, {11, false}, {12, true}, {15, false}}) {
        std::string slices = slice;
        for (int more = 1; more < count; ++more) slices += "," + slice;
        const auto load = [&] { SO_LuckyDraw(Table::Parse("[" + slices + "]", "wheel.json")); };
        if (isEven) {
            EXPECT_NO_THROW(load()) << count;
        } else {
            EXPECT_THROW(load(), AssetError) << count;
        }
    }
}

}  // namespace

}  // namespace redoubt
