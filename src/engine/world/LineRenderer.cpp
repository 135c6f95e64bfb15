/*
 * Draws a line through points as a ribbon, optionally jagged and glowing. A paint traces the
 * points once, with this moment's kinks, and the strokes for the glow and the line itself then
 * give that same path their own width and colour, so they bend together. Stroke needs two traced
 * points or more, which the check in Paint ensures.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr double kFlickersPerSecond = 20;
/// The distance between two kinks, as a multiple of how far they may stray.
constexpr float kKinkSpacing = 2.2f;
constexpr int kMostKinks = 32;
/// Of each of the glow's two bands, which add up to a falloff that looks like light.
constexpr float kGlowStrength = 0.45f;

}  // namespace

REGISTER_ELEMENT("line", LineRenderer);

LineRenderer::LineRenderer()
    : width(Settings().Float("width", 0.08f)),
      glow_(Settings().Float("glow", 0)),
      glowColor_(Settings().Colour("glowColor", color)),
      jitter_(Settings().Float("jitter", 0)),
      seed_(Random::Looks().Next()) {
    const std::vector<float> numbers = Settings().Floats("points");
    // The loop below takes the numbers in twos and would read past the end of an odd count.
    if (numbers.size() % 2 != 0) Settings().Fail("points", "must be pairs of x and y");
    points_.reserve(2);
    for (std::size_t i = 0; i < numbers.size(); i += 2) points_.emplace_back(numbers[i], numbers[i + 1]);
}

void LineRenderer::Connect(Vec2 from, Vec2 to) {
    points_ = {from, to};
    inWorld_ = true;
}

void LineRenderer::SetPoints(std::initializer_list<Vec2> points) {
    points_ = points;
    inWorld_ = false;
}

void LineRenderer::Paint(WorldPass& pass) {
    if (points_.size() < 2) return;
    inWorld_ ? pass.UseWorldSpace() : pass.UseNodeSpace();
    Trace();
    if (glow_ > 0) {
        // Where the two bands overlap, their strengths add up to 0.9. The blend is put back before
        // the line itself is drawn.
        pass.painter.SetBlend(Blend::add);
        for (const float across : {glow_, glow_ / 2}) {
            Stroke(pass.painter, across, glowColor_.Faded(kGlowStrength * pass.opacity), 1);
        }
        pass.painter.SetBlend(blend);
    }
    Stroke(pass.painter, width, color.Faded(pass.opacity), 0);
}

void LineRenderer::Trace() {
    // The seed changes 20 times a second of game time, so the kinks hold still in between.
    RandomSource chance(seed_ + ToInt<std::uint64_t>(Time::Now() * kFlickersPerSecond));
    const auto add = [this](Vec2 point) { ribbon_.push_back({point, 0, {}}); };
    ribbon_.clear();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 way = points_[i + 1] - points_[i];
        const Vec2 aside = Normalized({-way.y, way.x}) * jitter_;
        // A stretch of 0.9 with a jitter of 0.1 gives 0.9 / 0.22, so 4 pieces and 3 kinks between
        // its ends. The given points themselves never stray.
        const int pieces =
            jitter_ > 0 ? std::min(ToInt(glm::length(way) / (jitter_ * kKinkSpacing)), kMostKinks) : 1;
        add(points_[i]);
        for (int piece = 1; piece < pieces; ++piece) {
            add(points_[i] + way * (static_cast<float>(piece) / static_cast<float>(pieces)) +
                aside * chance.Range(-1.0f, 1.0f));
        }
    }
    // Each stretch adds only its start, so the last point is still due.
    add(points_.back());
}

void LineRenderer::Stroke(Painter& painter, float across, Color ink, float softness) {
    for (RibbonPoint& point : ribbon_) point = {point.position, across, ink};
    // One more point beyond each end lets the band die away there, where it would be cut off square.
    const auto beyond = [&](Vec2 end, Vec2 before) {
        return RibbonPoint{end + Normalized(end - before) * (across / 2), across / 2, ink.Faded(0)};
    };
    // The far end goes first, while indices 0 and 1 are still the first two traced points. Both
    // extras come off again below, which leaves the trace as it was for the next stroke.
    ribbon_.push_back(beyond(ribbon_.back().position, ribbon_[ribbon_.size() - 2].position));
    ribbon_.insert(ribbon_.begin(), beyond(ribbon_[0].position, ribbon_[1].position));
    painter.Ribbon(ribbon_, softness);
    ribbon_.pop_back();
    ribbon_.erase(ribbon_.begin());
}

}  // namespace redoubt
