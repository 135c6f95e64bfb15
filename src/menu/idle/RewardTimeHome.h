#pragma once

#include "framework/actors/Singleton.h"
#include "menu/idle/IdleChest.h"

namespace redoubt {

/// The idle reward on the home page. The whole panel is its button.
class RewardTimeHome : public Singleton<RewardTimeHome, IdleChest> {
public:
    RewardTimeHome();

    /// Pays the very first claim at once; later ones go through the popup.
    void OnClickBtnClaim();
};

}  // namespace redoubt
