#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/layout/Attributes.h"

namespace redoubt {

/// A particle at one moment, measured from where it was emitted.
struct Particle {
    Vec2 position;
    float rotation;
    /// Its width.
    float size;
    Color color;
};

/// How the particles of one system are born and how they age. A particle is worked out from its seed and its
/// age alone, so none is ever stored or stepped.
struct ParticleStyle {
    /// Each particle takes a value between the two.
    struct Range {
        float min, max;
    };

    explicit ParticleStyle(const Attributes& settings);

    /// Nothing once its life is over.
    std::optional<Particle> At(std::uint64_t seed, float age) const;
    /// No particle gets further from where it was emitted.
    float Reach() const;

    Picture picture;
    Range life, speed, size, spin, radius;
    /// The fan of directions, in degrees.
    float direction, spread;
    /// The share of its speed that a particle loses in a moment, per second.
    float drag;
    Vec2 gravity;
    /// Whether a particle points the way it flies; else it starts at any angle if it spins, and upright if
    /// not.
    bool aligned;
    /// These are spread evenly over a particle's life.
    std::vector<float> sizes, opacities;
    std::vector<Color> colors;
};

}  // namespace redoubt
