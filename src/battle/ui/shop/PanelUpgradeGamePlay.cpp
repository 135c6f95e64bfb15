/*
 * Fills each tab with its group's upgrades at the start, then folds and unfolds the shop by
 * animating the height of one container. No flag records the state: IsFolded and IsUnfolded judge
 * it from the current height.
 */
#include "battle/ui/shop/PanelUpgradeGamePlay.h"

#include <algorithm>

#include "battle/ui/shop/TabUpgradeView.h"
#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {
namespace {

constexpr float kShareOfScreen = 0.407f;
constexpr int kLeastOpenHeight = 800;
constexpr int kMostOpenHeight = 880;
constexpr float kFoldedHeight = 80;
constexpr float kFoldedBelow = 90;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PanelUpgradeGamePlay);

void PanelUpgradeGamePlay::BuildData() {
    for (TabUpgradeView* tab : node.GetAllInChildren<TabUpgradeView>()) {
        tab->SetData(Cfg().upgraderCtrl.UpgradeManager().GetUpgradeDataByKey(tab->upgradeGroup));
    }
}

void PanelUpgradeGamePlay::OpenContentUpgrade() {
    // A canvas 1920 high gives about 781, which is raised to 800. One of 2100 gives about 855 and
    // keeps it, and one of 2400 is held at 880.
    const int height = ToInt(Screen::CanvasSize().y * kShareOfScreen);
    GrowTo(static_cast<float>(std::clamp(height, kLeastOpenHeight, kMostOpenHeight)));
}

void PanelUpgradeGamePlay::CloseContentUpgrade() {
    GrowTo(kFoldedHeight);
}

bool PanelUpgradeGamePlay::IsFolded() const {
    return containerUpgrader.Size().y < kFoldedBelow;
}

bool PanelUpgradeGamePlay::IsUnfolded() const {
    // The one unit of slack lets the smallest open height, 800, count even if the tween ends a
    // fraction short.
    return containerUpgrader.Size().y > kLeastOpenHeight - 1;
}

void PanelUpgradeGamePlay::GrowTo(float height) {
    const auto resize = [this](float now) { containerUpgrader.SetHeight(now); };
    // Two running tweens would both set the height. The new one starts from the present height, so
    // turning back halfway does not jump.
    growth_.Kill();
    growth_ = Tween::Value(*this, containerUpgrader.Size().y, height, kGrowSeconds, resize)
                  .Ease(EasingType::Linear);
}

}  // namespace redoubt
