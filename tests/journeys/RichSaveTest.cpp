#include "support/GameTest.h"

namespace redoubt {
namespace {

/// The save that `rich 1` makes is that of a player who has bought and won all there is, so that no screen
/// has anything left to sell or unlock.
class RichSaveJourney : public GameTest {
protected:
    void SetUp() override {
        Saves::MakeRich(game, 1);
        StartAtHome();
    }
};

TEST_F(RichSaveJourney, LeavesNoSlotSongOrAvatarLocked) {
    Tap("TabCtrlBottom/OnClickTab", 1);
    EXPECT_FALSE(Shows("CardSlotCellView/lockResource"));
    Tap("TabCtrlBottom/OnClickTab", 3);
    EXPECT_FALSE(Shows("SlotUpgradeUI/obj_BgLock"));
    EXPECT_EQ(game.Buttons("SlotUpgradeUI/obj_BgOffline").size(), 5u);
    Tap("TabCtrlBottom/OnClickTab", 2);

    Tap("BtnEvent");
    Tap("OpenTabEventShop");
    EXPECT_EQ(game.Widgets("ItemSongChallenge/owned/label").size(), 3u);
    EXPECT_FALSE(Shows("ItemSongChallenge/btnBuy"));
    Tap("PopupEvent/Close");

    Tap("BtnInfo");
    Tap("OpenEdit");
    EXPECT_EQ(game.Buttons("AvatarElement").size(), 5u);
    EXPECT_FALSE(Shows("AvatarElement/lockAvatar"));
}

}  // namespace
}  // namespace redoubt
