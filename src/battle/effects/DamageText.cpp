#include "battle/effects/DamageText.h"

#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/world/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

/// More would only hide each other, and in a crowd the weapons under them.
constexpr std::size_t kMostAtOnce = 16;

}  // namespace

REGISTER_COMPONENT(DamageText);

DamageText::Style::Style(const std::string& name, const Animator& anim)
    : state(name),
      color(Settings().Colour(name)),
      scatter(Settings().Float(name + "Scatter")),
      rise(anim.Clips().Require(name).Extent(NodeProperty::y, 0)),
      growth(anim.Clips().Require(name).Extent(NodeProperty::scale, 1)) {}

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
    const Vec2 hit = node.position;
    node.position += Random::Looks().InsideUnitCircle() * style.scatter * node.scale;
    if (const TowerCtrl* tower = TowerCtrl::instance()) StepAside(tower->healthFigures.Box(), style);
    if (const Camera* camera = Camera::Main()) KeepInView(camera->View(), hit, style);
}

Vec2 DamageText::GrownSize(const Style& style) const {
    return txt_pop.Size() * std::max(style.growth.second, 1.0f) * node.scale;
}

Rect DamageText::Way(const Style& style) const {
    const Vec2 size = GrownSize(style);
    const float low = lift_ + style.rise.first, high = lift_ + style.rise.second;
    const Vec2 start = node.position + Vec2{0, low * node.scale.y};
    return {start - size / 2.0f, Vec2{size.x, (high - low) * node.scale.y + size.y}};
}

void DamageText::StepAside(const Rect& figures, const Style& style) {
    if (!Way(style).Overlaps(figures)) return;
    const Vec2 size = GrownSize(style);
    const float gap = size.y / 4;
    node.position.x = node.position.x < figures.Centre().x ? figures.min.x - size.x / 2 - gap
                                                           : figures.Max().x + size.x / 2 + gap;
}

void DamageText::KeepInView(const Rect& view, Vec2 hit, const Style& style) {
    // A hit that the screen does not show, and whose number it would not show either, is left where it is.
    const Rect way = Way(style);
    if (!view.Contains(hit) && !way.Overlaps(view)) return;
    const auto inside = [](float from, float length, float low, float high) {
        // A way longer than the view is left where it is, rather than pushed off at the other side.
        if (length > high - low) return 0.0f;
        return std::max(low - from, 0.0f) - std::max(from + length - high, 0.0f);
    };
    node.position.x += inside(way.min.x, way.size.x, view.min.x, view.Max().x);
    node.position.y += inside(way.min.y, way.size.y, view.min.y, view.Max().y);
}

}  // namespace redoubt
