#pragma once

namespace redoubt {

/// Everything that is announced on the event bus. The payload is 0 or nothing unless a comment names it.
enum class EventID {
    None,
    OnChangedSkinTower,
    OnEnemyKilled,    // Vec2: where it died
    OnRefreshUIWave,  // int: the enemies in the new wave
    OnBombExplode,
    OnResetData,
    OnBuyUpgrader,
    OnCallSatellite,
    UpgraderTowerInGame,  // UpgraderID
    UpgraderTowerBaseGame,
    OnBuyClusterUpgrader,  // UpgraderCategory
    OnRefreshUnlockSlotCard,
    OnUnlockCard,
    OnGoldChanged,
    OnGemChanged,
    OnPowerStoneChanged,
    OnTouramentChanged,
    OnBadgesChanged,
    OnArmorSphereChanged,
    OnLoopSong,
    OnPowerSphereChanged,
    OnEngineSphereChanged,
    OnCryogenicSphereChanged,
    OnSilverChanged_ingame,
    OnGoldChanged_ingame,
    OnGemChanged_ingame,
    OnNewCardUnlock,  // the slot or the CardID
    OnAmountSlotChanged,
    OnLevelCardChanged,   // CardID, or 0 for a relic
    OnAmountCardChanged,  // CardID
    OnUnequipcard,        // CardID
    OnEquipCard,          // CardID
    OnSetChanged,         // CardID
    OnRefreshUnlockSlotLab,
    OnRefeshUILabs,
    OnStartUpgradeSubject,              // int: the lab slot
    OnUpgradeSubjectSuccessLab,         // int: the lab slot
    OnUpgradeSubjectSuccess_SubjectId,  // IdSubjectType
    OnChangeAmountRevive,
    OnUnlockUltimateWeapon,  // UW_ID
    OnUnlockSlotUW,
    OnMissileDestroy,
    EnemyDestroyedByShockwave,
    ShockwaveBonusHealth,
    OnAddTimeBonusGold,
    OnRefeshUIHome,
    OnClaimAllItemReward,
    OnRefeshAvatarUnlock,
    OnRefeshUIUpgrade,
    OnTutorialPlayDemoEnd,
    OnRefreshDailyGift,
    OnRefreshClaimDailyGift,  // DailyQuestType
    AdsChanged,
    OnChangedName,
    OnChangedAvatar,
    OnRefreshClaimEventChallenge,  // MissionChallengeType
    OnLevelUnlockCardChanged,
    OnChangedLanguage,  // text: the language
    OnUsingPremiumMileStones,
    FinishWave,
    OnChangedTabCard,
    OnRefreshDailyReward,
    OnRefreshTabInforGamePlay,
    XBonusGoldDailyQuest,
    OnRefreshTextWaveUI,
    OnUpgradeInGame,  // UpgraderID
    OnOnRefreshRankArena,
    OnOnRefreshUIRankArena,
    OnChangeCountBuyX,
    OnLifeBoxAfterBoss,
    OnClaimItemLifeBoxDrop,
    OnRefreshUICHangeLanguage,  // text: the language
    OnReviveTower,
    OnBeginnerQuestProgressChanged,  // BeginnerQuestID, or 0
    OnBeginnerQuestClaim,
    OnClickBtnClaimBeginnerQuest,
    OnScaleMapByRangedTower,  // UpgraderID
    OnRefreshRelicEquip,
    OnChangeSongTheme,
    OnBotChallengeUnlock,
    OnX2BadgesEvent,
    OnEnemySplit,  // int: the copies that it left in its place
};

constexpr int kEventCount = static_cast<int>(EventID::OnEnemySplit) + 1;

}  // namespace redoubt
