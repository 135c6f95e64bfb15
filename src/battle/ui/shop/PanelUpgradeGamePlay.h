#pragma once

#include "engine/tween/Tween.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The battle's shop: it fills its tabs, and unfolds from behind their buttons.
class PanelUpgradeGamePlay : public GameActor {
public:
    void OpenContentUpgrade();
    void CloseContentUpgrade();
    /// Neither holds while it is on its way.
    bool IsFolded() const;
    bool IsUnfolded() const;

private:
    void OnStart() override { BuildData(); }
    void BuildData();
    void GrowTo(float height);

    Widget& containerUpgrader = Sibling<Widget>();
    Tween growth_;
};

}  // namespace redoubt
