#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

// clang-format off
/// The ids by which panels are opened. Not every id has a panel.
NAMED_ENUM(UiPanelType,
    None, MainScreen, PopupSetting, PopupRate, PopupTutorial, PopupNoInternet, PopupNotification,
    PlayScreen, DemoPopup, DemoBottomPopup, DemoSidePopup, ScreenDemoShop, PopupOnlineReward,
    PopupLuckyWheel, PopupOfflineReward, PopupChestRoom, PopupDailyReward, PopupLeaderboard,
    PopupConsent, PopupInterAdsNotif, PopupWin, PopupSettingSub, PopupCongratulation, PopupNewItems,
    PopupStartingBooster, PopupBooster, PopupReceived = 28, PopupNotiQuality, PopupSpin, PopupNationRank,
    PopupShop = 33, PopupTest, ScreenMain, ScreenPlay, PopupChooseLevel, ScreenMainMenu, ScreenGamePlay,
    SdkPlaceHolder, SKinScreen, PopupCardInfo, PopupCardNew, PopupQuit, PopupRevive, PopupAchievement,
    PopupBeginerQuest, PopupDailyGift, PopupFlipImage, PopupInfo, PopupLuckyDraw, PopupNewText,
    PopupMileStones, PopupRanking, PopupSettingsHome, PopupUltimateWeapon, PopupBonusGold,
    PopupClaimReward, PopupUnlockNewWorld, PopupDailyQuest, PopupEndGame, PopupResumeGame,
    PopupCardInfoRoll, PopupArena, PopupEvent, PopupChangeRelics, PopupRewardEndArena,
    PopupUpgraderInfo, PopupBeginnerQuestReward = 70, PopupQuestReward, PopupTechSystem);
// clang-format on

}  // namespace redoubt
