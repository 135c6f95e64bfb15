#pragma once

#include "framework/actors/GameActor.h"
#include "menu/events/shop/BadgePrice.h"

namespace redoubt {

class SO_Bot_Base;

/// One stat of a bot, and the button that raises it by a level.
class PropertyUIBot : public GameActor {
public:
    PropertyUIBot();

    void SetData(const SO_Bot_Base& bot, int stat);

private:
    bool IsMaxed() const;
    void Refresh();
    void BtnUpgrader();

    Label& txtName = Find<Label>("txtName");
    Label& textInfor = Find<Label>("textInfor");
    BadgePrice& price = Find<BadgePrice>("btnUpgrade");
    const SO_Bot_Base* bot_ = nullptr;
    int index = -1;
};

}  // namespace redoubt
