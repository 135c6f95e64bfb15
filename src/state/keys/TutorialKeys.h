#pragma once

#include "state/keys/Stored.h"

namespace redoubt {

/// The first launch, the tutorial's steps, and the features that open as the player goes on.
class TutorialKeys {
public:
    /// True once the first launch has passed.
    static constexpr Stored<bool> IsFirstInGame{"IsFirstInGame"};
    /// True until the home screen has been reached.
    static constexpr Stored<bool> IsFirstTimeGoHome{"IsFirstTimeGoHome", {.initial = true}};
    /// Whether the home screen has made its one reset of the tower.
    static constexpr Stored<bool> IsResetData{"Key_IsResetData"};
    /// In UTC; the present until the first start has been recorded.
    static DateTime StartTimeFirstInGame();

    // True while the step is still to come.
    static constexpr Stored<bool> IsTut_Play{"IsTut_Play", {.initial = true}};
    static constexpr Stored<bool> IsTut_PlayDemo{"IsTutPlayDemo", {.initial = true}};

    // True once the step has been shown.
    static constexpr Stored<bool> IsTut_0_Upgrade{"IsTut_0_Upgrade"};
    static constexpr Stored<bool> isTutBuildPhase2{"isTutBuildPhase2"};
    static constexpr Stored<bool> isTutSpeed{"IsTutSpeed"};
    static constexpr Stored<bool> isTutLab{"IsTutLab"};
    static constexpr Stored<bool> IsEndTutorial{"IsEndTutorial"};

    static constexpr Stored<bool> IsActiveTutorial{"IsActiveTutorial"};

    static constexpr Stored<bool> isUnlockRanking{"isUnlockRanking"};
    static constexpr Stored<bool> isUnlockLuckyDraw{"isUnlockLuckyDraw"};
    static constexpr Stored<bool> isUnlockDailyGift{"isUnlockDailyGift"};
    static constexpr Stored<bool> isUnlockLab{"isUnlockLab"};
    static constexpr Stored<bool> isUnlockAchievement{"isUnlockAchievement"};
    static constexpr Stored<bool> IsUnlockFeatureArena{"IsUnlockFeatureArena"};
    static constexpr Stored<bool> IsUnlockFeatureCard{"IsUnlockCard"};

protected:
    static constexpr Stored<PlainDate<DateText::RoundTrip>> StartTime{"StartTimeKey"};
};

}  // namespace redoubt
