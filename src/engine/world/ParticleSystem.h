#pragma once

#include <array>
#include <optional>

#include "engine/world/ParticleStyle.h"
#include "engine/world/PathHistory.h"
#include "engine/world/Renderer.h"

namespace redoubt {

/// Sparks, smoke and debris, in bursts or in a stream: `<particles picture="fx/dot" burst="8" speed="2 5"/>`.
/// It remembers only when it emitted, so it costs nothing until it is drawn.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    /// Emits the burst, and starts the stream if it is not running.
    void Play();
    /// Ends the stream; what has been emitted lives out its life.
    void Stop();
    /// One more burst, at a point of the world.
    void Emit(int count, Vec2 worldPoint);

private:
    struct Burst {
        double time = 0;
        std::uint64_t seed = 0;
        int count = 0;
        /// Unknown until it is first drawn: pooled things are put in place after they are enabled.
        std::optional<Affine> toWorld;
    };

    void OnEnable() override;
    float Reach() const override { return reach_; }
    void Paint(WorldPass& pass) override;

    double Now() const;
    void AddBurst(int count, std::optional<Affine> toWorld);
    void PaintStream(WorldPass& pass);
    void PaintParticle(WorldPass& pass, const Affine& toWorld, std::uint64_t seed, double born) const;

    ParticleStyle style_;
    int burstCount_;
    /// Particles a second in the stream, and how long it runs.
    float rate_, seconds_;
    /// Whether particles move with the node, rather than staying where they were emitted.
    bool local_;
    bool playsOnEnable_, realTime_;
    float reach_ = 0;

    std::array<Burst, 8> bursts_;
    std::size_t burstsMade_ = 0;
    double streamStart_ = 0, streamEnd_ = 0;
    std::uint64_t streamSeed_ = 0;
    PathHistory path_;
};

}  // namespace redoubt
