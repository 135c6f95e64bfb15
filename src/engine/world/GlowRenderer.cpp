/*
 * Draws its disc around the node's origin with additive blending, so that it brightens what is
 * already there.
 */
#include "engine/world/GlowRenderer.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_ELEMENT("glow", GlowRenderer);

GlowRenderer::GlowRenderer() : Renderer(Blend::add), radius(Settings().Float("radius", 1)) {}

void GlowRenderer::Paint(WorldPass& pass) {
    pass.UseNodeSpace();
    pass.painter.Glow({0, 0}, radius, color.Faded(pass.opacity));
}

}  // namespace redoubt
