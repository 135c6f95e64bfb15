/*
 * Follows the health of the nearest Object_DataInformation above it through OnHPChanged. The fill
 * and colour change at once with each signal, while the figures are only marked as due and written
 * in the late update, since formatting text for each blow would be wasted.
 */
#include "battle/effects/HPBarObject.h"

#include <algorithm>
#include <utility>

#include "battle/components/Object_DataInformation.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

constexpr float kLittleLeft = 0.3f;

}  // namespace

REGISTER_COMPONENT(HPBarObject);

void HPBarObject::OnCreate() {
    if (Node* text = node.Find("txt_HP")) txt_HP = &text->As<WorldText>();
    auto& data = *node.GetInParents<Object_DataInformation>();
    data.OnHPChanged.Connect(*this, [this](float hp, float maxHp) { UpdateUI(hp, maxHp); });
}

void HPBarObject::UpdateUI(float hp, float maxHp) {
    // Health below 0 gives an empty bar. 30 of 120 fills 0.25 of it, which is under kLittleLeft
    // and takes the dying colour.
    main.fillAmount = Clamp01(hp / maxHp);
    main.color = main.fillAmount > kLittleLeft ? healthy_ : dying_;
    hp_ = hp;
    maxHp_ = maxHp;
    figuresDue_ = txt_HP != nullptr;
}

void HPBarObject::OnLateUpdate() {
    if (!txt_HP) return Component::OnLateUpdate();
    // Reads the mark and clears it in one step, so unchanged figures are not written again.
    if (!std::exchange(figuresDue_, false)) return;
    txt_HP->SetText(Extensions::FormatCompactNumber(std::max(hp_, 0.0f)) + "/" +
                    Extensions::FormatCompactNumber(maxHp_));
}

}  // namespace redoubt
