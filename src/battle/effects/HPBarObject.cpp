#include "battle/effects/HPBarObject.h"

#include <algorithm>

#include "battle/components/Object_DataInformation.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {

REGISTER_COMPONENT(HPBarObject);

void HPBarObject::OnCreate() {
    if (Node* text = node.Find("txt_HP")) txt_HP = &text->As<WorldText>();
    auto& data = *node.GetInParents<Object_DataInformation>();
    data.OnHPChanged.Connect(*this, [this](float hp, float maxHp) { UpdateUI(hp, maxHp); });
}

void HPBarObject::UpdateUI(float hp, float maxHp) {
    main.fillAmount = Clamp01(hp / maxHp);
    main.color = Lerp(dying_, healthy_, Clamp01(main.fillAmount * 4 - 1));
    if (txt_HP)
        txt_HP->SetText(Extensions::FormatCompactNumber(std::max(hp, 0.0f)) + "/" +
                        Extensions::FormatCompactNumber(maxHp));
}

}  // namespace redoubt
