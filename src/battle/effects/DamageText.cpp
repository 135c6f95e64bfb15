#include "battle/effects/DamageText.h"

#include "battle/pool/PoolCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"

namespace redoubt {

REGISTER_COMPONENT(DamageText);

void DamageText::Show(std::string_view text, Vec2 position, Kind kind) {
    PoolCtrl::Take(PoolTag::TEXT_POP, position, text).node.As<DamageText>().Wear(kind);
}

void DamageText::Wear(Kind kind) {
    const Style& style = styles_[static_cast<int>(kind)];
    txt_pop.color = style.color;
    anim.Play(style.state);
    if (kind == Kind::critical) AudioManager::PlaySoundStatic("critical");
    node.position += Random::Looks().InsideUnitCircle() * style.scatter * node.scale;
}

}  // namespace redoubt
