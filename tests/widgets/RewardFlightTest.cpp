/*
 * Checks the timing and the reuse of the icons that fly to a currency display. Both volleys run
 * while game time is paused, so they can only land if the flights follow real time.
 */
#include <algorithm>

#include "framework/time/TimeGame.h"
#include "support/GameTest.h"
#include "widgets/flight/ObjectUI_Fly.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {
namespace {

class RewardFlightTest : public GameTest {
protected:
    RewardFlightTest() { StartAtHome(); }

    static ObjectUI_Fly_Manager& Flights() { return *ObjectUI_Fly_Manager::instance(); }
    static std::vector<ObjectUI_Fly*> Icons() { return Flights().node.GetAllInChildren<ObjectUI_Fly>(); }
    static long Flying() {
        return std::ranges::count_if(Icons(), [](const ObjectUI_Fly* icon) { return icon->node.IsActive(); });
    }
};

TEST_F(RewardFlightTest, AVolleyLandsOnRealTimeAndItsIconsAreKeptForTheNext) {
    const std::size_t kept = Icons().size();
    // Five more than exist, so the first volley must create exactly five icons.
    const int volley = static_cast<int>(kept) + 5;
    TimeGame::SetPause(true);
    bool firstLanded = false, allLanded = false;
    Flights().Get(
        volley, {100, 900}, {100, 40}, CurrencyType::GOLD, [&] { allLanded = true; },
        [&] { firstLanded = true; });
    EXPECT_EQ(Flying(), volley);
    EXPECT_EQ(Icons().size(), kept + 5);

    game.Wait(1.2);
    EXPECT_TRUE(firstLanded);
    // The last icon lands between 1.2 and 1.3 seconds after the start.
    EXPECT_FALSE(allLanded);
    game.Wait(0.1);
    EXPECT_TRUE(allLanded);
    EXPECT_EQ(Flying(), 0);

    Flights().Get(volley, {100, 900}, {100, 40}, CurrencyType::BADGES);
    // An equal volley finds enough idle icons, so the total must not grow.
    EXPECT_EQ(Icons().size(), kept + 5);
    game.Wait(1.3);
    EXPECT_EQ(Flying(), 0);
}

}  // namespace
}  // namespace redoubt
