/*
 * Draws a picture at its node, or over the whole view if it is set to cover. `Flash` only notes a
 * colour and an end time, from which `Paint` works out how strong the light still is. `FullSize`
 * serves both `Paint` and `Reach`, so what is drawn and what is tested for view agree.
 */
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

/// In real time, so that a flash can still be seen at the highest game speed.
constexpr double kFlashSeconds = 0.14;
constexpr float kFlashStrength = 0.85f;

Vec2 ReadSize(const Attributes& settings) {
    // A single number is a width: the height becomes 0, and `FullSize` derives it.
    return settings.Vector("size", Vec2{1, 0}) * Vec2{1, settings.Floats("size").size() == 2 ? 1 : 0};
}

}  // namespace

REGISTER_ELEMENT("sprite", SpriteRenderer);

SpriteRenderer::SpriteRenderer()
    : picture(Settings().PictureOf("picture", /*required=*/false)),
      size(ReadSize(Settings())),
      pivot_(Settings().Vector("pivot", Vec2{0.5f})),
      coversView_(Settings().Bool("cover", false)) {}

void SpriteRenderer::Flash(Color light) {
    flash_ = light;
    flashEnds_ = Time::RealNow() + kFlashSeconds;
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    // Otherwise a flash cut short by disabling could go on after a quick return.
    flashEnds_ = 0;
}

float SpriteRenderer::Reach() const {
    if (coversView_) return kUnbounded;
    // Measures to the corner farthest from the pivot: half the diagonal for a centred one, all of
    // it for a corner.
    const Vec2 farthest{std::max(pivot_.x, 1 - pivot_.x), std::max(pivot_.y, 1 - pivot_.y)};
    return glm::length(FullSize() * farthest);
}

void SpriteRenderer::Paint(WorldPass& pass) {
    if (!picture) return;
    if (coversView_) return PaintOverView(pass);

    // Here y runs down, so a pivot at the bottom, y = 0, puts the whole picture above the node.
    const Rect rect{-FullSize() * Vec2{pivot_.x, 1 - pivot_.y}, FullSize()};
    pass.UseUprightSpace();
    pass.painter.Draw(picture, rect, color.Faded(pass.opacity));

    const auto flashLeft = static_cast<float>((flashEnds_ - Time::RealNow()) / kFlashSeconds);
    if (flashLeft <= 0) return;
    pass.painter.DrawSilhouette(picture, rect,
                                flash_.Faded(flashLeft * kFlashStrength * color.a * pass.opacity));
}

Vec2 SpriteRenderer::FullSize() const {
    return size.y > 0 || !picture ? size : picture.Size() * (size.x / picture.Size().x);
}

void SpriteRenderer::PaintOverView(WorldPass& pass) const {
    const Vec2 scales = pass.viewPixels.size / picture.Size();
    // The larger scale leaves no gap and crops the rest: 800 by 600 in a view of 1600 by 900 is
    // drawn at 1600 by 1200.
    const Rect rect = Rect::Around(pass.viewPixels.Centre(), picture.Size() * std::max(scales.x, scales.y));
    pass.painter.SetTransform({});
    pass.painter.SetSnapping(true);
    pass.painter.Draw(picture, rect, color.Faded(pass.opacity));
}

}  // namespace redoubt
