#include "battle/effects/DamageText.h"

#include "battle/pool/PoolCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

/// More would only hide each other, and in a crowd the weapons under them.
constexpr std::size_t kMostAtOnce = 16;

}  // namespace

REGISTER_COMPONENT(DamageText);

void DamageText::Show(std::string_view text, Vec2 position, Kind kind) {
    if (!PoolCtrl::HasRoom(PoolTag::TEXT_POP, kMostAtOnce)) return;
    PoolCtrl::Take(PoolTag::TEXT_POP, position, text).node.As<DamageText>().Wear(kind);
}

void DamageText::ShowAmount(float amount, Vec2 position, Kind kind) {
    // A crowd lands hundreds of blows a frame: formatting each would cost more than the blow itself.
    if (PoolCtrl::HasRoom(PoolTag::TEXT_POP, kMostAtOnce))
        Show(Extensions::FormatCompactNumber(amount), position, kind);
}

void DamageText::Wear(Kind kind) {
    const Style& style = styles_[static_cast<int>(kind)];
    txt_pop.color = style.color;
    anim.Play(style.state);
    if (kind == Kind::critical) AudioManager::PlaySoundStatic("critical");
    node.position += Random::Looks().InsideUnitCircle() * style.scatter * node.scale;
}

}  // namespace redoubt
