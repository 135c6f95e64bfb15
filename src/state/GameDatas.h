#pragma once

#include "state/keys/ArenaKeys.h"
#include "state/keys/BattleKeys.h"
#include "state/keys/CardKeys.h"
#include "state/keys/ChallengeKeys.h"
#include "state/keys/CurrencyKeys.h"
#include "state/keys/LoadoutKeys.h"
#include "state/keys/ProfileKeys.h"
#include "state/keys/QuestKeys.h"
#include "state/keys/RewardKeys.h"
#include "state/keys/TutorialKeys.h"
#include "state/keys/WeaponKeys.h"
#include "state/keys/WorkshopKeys.h"
#include "state/lists/SavedLists.h"

namespace redoubt {

/// Everything that the player keeps between runs, gathered from the families in keys/. Every read goes to the
/// preferences; every write is stored first and announced after.
///     GameDatas::Gold()            GameDatas::Gold.Set(0)             GameDatas::Gold.Add(40)
///     GameDatas::GetLevelCard(id)  GameDatas::UpgradeCard(id, level)  GameDatas::UnlockCard(id)
class GameDatas : public ArenaKeys,
                  public BattleKeys,
                  public CardKeys,
                  public ChallengeKeys,
                  public CurrencyKeys,
                  public LoadoutKeys,
                  public ProfileKeys,
                  public QuestKeys,
                  public RewardKeys,
                  public TutorialKeys,
                  public WeaponKeys,
                  public WorkshopKeys,
                  public SavedLists {
public:
    /// Runs at every start, before `IsFirstInGame` is stored.
    static void DefaultFirstInGame();
    /// Puts the workshop and the first three weapons back to where a new player starts.
    static void ResetUpgraderTowerDefault();
    /// A strong tower to show the game with.
    static void SetDataUpgraderTowerTutorial();
};

}  // namespace redoubt
