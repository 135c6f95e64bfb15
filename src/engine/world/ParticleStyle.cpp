/*
 * Turns the settings of a particle system into ranges and curves, and works out a particle from
 * them by formula. `At` seeds a random source and draws from it in a fixed order, so one seed
 * gives the same particle at whatever age it is asked for. The curves are read by the share of
 * life that has passed. `Reach` takes the extremes of the same fields to bound how far a particle
 * can go.
 */
#include "engine/world/ParticleStyle.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

ParticleStyle::Range ReadRange(const Attributes& settings, std::string_view name, float fallback) {
    const Vec2 ends = settings.Vector(name, Vec2{fallback});
    // The ends may be written in either order: "5 2" gives 2 to 5.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

std::vector<float> ReadCurve(const Attributes& settings, std::string_view name, std::vector<float> fallback) {
    std::vector<float> values = settings.Floats(name);
    // A curve is never empty, which `Along` needs.
    return values.empty() ? fallback : values;
}

std::vector<Color> ReadColors(const Attributes& settings) {
    const std::string names = settings.Text("colors", "#FFFFFF");
    std::vector<Color> colors;
    for (const std::string_view name : Words(names)) {
        const std::optional<Color> color = Color::Parse(name);
        if (!color) settings.Fail("colors", "must be colours");
        colors.push_back(*color);
    }
    if (colors.empty()) settings.Fail("colors", "must name a colour");
    return colors;
}

// Blends the two values around the share. For 1, 1, 0 and a share of 0.75, place is 1.5 and the
// result 0.5. The `min` keeps a single value from being read past its end.
template <class T>
T Along(const std::vector<T>& values, float share) {
    const float place = share * static_cast<float>(values.size() - 1);
    const auto before = ToInt<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)],
                place - static_cast<float>(before));
}

/// How far a speed of 1 has carried a particle by an age.
float Travelled(float age, float drag) {
    // Speed decays as exp(-drag * age), and this is its integral, which stays below 1 / drag.
    // Without drag that would divide by zero.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

}  // namespace

ParticleStyle::ParticleStyle(const Attributes& settings)
    : picture(settings.PictureOf("picture")),
      life(ReadRange(settings, "life", 0.5f)),
      speed(ReadRange(settings, "speed", 0)),
      size(ReadRange(settings, "size", 0.2f)),
      spin(ReadRange(settings, "spin", 0)),
      radius(ReadRange(settings, "radius", 0)),
      direction(settings.Float("direction", 0)),
      spread(settings.Float("spread", 360)),
      drag(settings.Float("drag", 0)),
      gravity(settings.Vector("gravity", Vec2{0, 0})),
      aligned(settings.Bool("aligned", false)),
      sizes(ReadCurve(settings, "sizes", {1})),
      opacities(ReadCurve(settings, "opacities", {1, 1, 0})),
      colors(ReadColors(settings)) {}

std::optional<Particle> ParticleStyle::At(std::uint64_t seed, float age) const {
    RandomSource chance(seed);
    const auto pick = [&chance](Range range) { return chance.Range(range.min, range.max); };
    const float share = age / pick(life);
    // Put this way round, the test also turns away NaN, as from an age of 0 in a life of 0.
    if (!(share >= 0 && share < 1)) return std::nullopt;

    // The draws from here on must keep their order, or every seed gives another particle. The fan
    // is centred: direction 90 with spread 60 covers 60 to 120.
    const float heading = direction + spread * (chance.Value() - 0.5f);
    const float start = pick(radius);
    const float distance = start + pick(speed) * Travelled(age, drag);
    const float turning = pick(spin);
    const float angle = aligned ? heading : (turning != 0 ? chance.Value() * 360 : 0);
    return Particle{Direction(heading) * distance + gravity * (age * age / 2), angle + turning * age,
                    pick(size) * Along(sizes, share), Along(colors, share).Faded(Along(opacities, share))};
}

float ParticleStyle::Reach() const {
    // A negative speed flies backwards, so speeds from -5 to 2 count as 5.
    const float flight = std::max(speed.max, -speed.min) * Travelled(life.max, drag);
    const float fall = glm::length(gravity) * life.max * life.max / 2;
    return radius.max + flight + fall + size.max * std::ranges::max(sizes);
}

}  // namespace redoubt
