/*
 * Records when particles were emitted and works out the living ones afresh at each paint. `Play`,
 * `Stop` and `Emit` change the burst records and the stream's two ends; `Paint` goes through both
 * and asks the style for each particle by its seed and age. Unless the system is local, a burst
 * keeps the transform of its first paint, and a stream looks up where the node was at each birth.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_ELEMENT("particles", ParticleSystem);

ParticleSystem::ParticleSystem()
    : Renderer(Blend::add),
      style_(Settings()),
      burstCount_(Settings().Int("burst", 0)),
      rate_(Settings().Float("rate", 0)),
      seconds_(Settings().Float("seconds", std::numeric_limits<float>::infinity())),
      local_(Settings().Bool("local", false)),
      playsOnEnable_(Settings().Bool("play", true)),
      realTime_(Settings().Bool("realTime", false)),
      reach_(local_ ? style_.Reach() : kUnbounded) {}

void ParticleSystem::Play() {
    if (burstCount_ > 0) AddBurst(burstCount_, std::nullopt);
    if (rate_ <= 0) return;
    // A running stream keeps its start and seed, since new ones would change the particles already
    // in the air; only its end moves.
    if (streamEnd_ <= Now()) {
        streamStart_ = Now();
        streamSeed_ = Random::Looks().Next();
    }
    streamEnd_ = Now() + seconds_;
}

void ParticleSystem::Stop() {
    // The `min` keeps a stream that has already ended from being prolonged.
    streamEnd_ = std::min(streamEnd_, Now());
}

void ParticleSystem::Emit(int count, Vec2 worldPoint) {
    AddBurst(count, Affine{.origin = worldPoint});
    // The point may be far from the node, so the node's place no longer tells whether the burst is
    // in view.
    reach_ = kUnbounded;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Old bursts are forgotten by the count alone. This must come before `Play`, which may add
    // one.
    burstsMade_ = 0;
    streamStart_ = streamEnd_ = 0;
    path_.Clear();
    if (playsOnEnable_) Play();
}

void ParticleSystem::Paint(WorldPass& pass) {
    for (Burst& burst : std::span(bursts_).first(std::min(burstsMade_, bursts_.size()))) {
        if (Now() - burst.time >= style_.life.max) continue;
        if (!burst.toWorld && !local_) burst.toWorld = pass.nodeToWorld;
        const Affine toWorld = burst.toWorld.value_or(pass.nodeToWorld);
        for (int i = 0; i < burst.count; ++i) PaintParticle(pass, toWorld, burst.seed + i, burst.time);
    }
    if (streamEnd_ > streamStart_) PaintStream(pass);
}

double ParticleSystem::Now() const {
    return realTime_ ? Time::RealNow() : Time::Now();
}

void ParticleSystem::AddBurst(int count, std::optional<Affine> toWorld) {
    // The slots are used in a ring: the ninth burst overwrites the first, even if that still has
    // living particles.
    bursts_[burstsMade_++ % bursts_.size()] = {Now(), Random::Looks().Next(), count, toWorld};
}

void ParticleSystem::PaintStream(WorldPass& pass) {
    Affine toWorld = pass.nodeToWorld;
    // Only the origin is remembered; turn and scale are those of the node now.
    if (!local_) path_.Note(Now(), toWorld.origin, style_.life.max);

    // Counts the births before a time. At a rate of 10, 0.25 seconds in gives ceil(2.5) = 3: those
    // at 0, 0.1 and 0.2.
    const auto emittedBy = [this](double time) {
        return ToInt<std::uint64_t>(std::ceil((time - streamStart_) * rate_));
    };
    const std::uint64_t end = emittedBy(std::min(Now(), streamEnd_));
    for (std::uint64_t i = emittedBy(Now() - style_.life.max); i < end; ++i) {
        const double born = streamStart_ + static_cast<double>(i) / rate_;
        if (!local_) toWorld.origin = path_.At(born);
        PaintParticle(pass, toWorld, streamSeed_ + i, born);
    }
}

void ParticleSystem::PaintParticle(WorldPass& pass, const Affine& toWorld, std::uint64_t seed,
                                   double born) const {
    if (pass.particlesLeft <= 0) return;
    const std::optional<Particle> particle = style_.At(seed, static_cast<float>(Now() - born));
    if (!particle) return;

    const Affine toPixels =
        pass.worldToPixels * toWorld * Affine::From(particle->position, particle->rotation, {1, -1});
    const Vec2 size = style_.picture.Size() * (particle->size / style_.picture.Size().x);
    // The square's side is the picture's diagonal, so it holds the picture at any turn. Particles
    // out of view don't use up the frame's allowance.
    if (!pass.viewPixels.Overlaps(Rect::Around(toPixels.origin, Vec2{glm::length(toPixels.Vector(size))})))
        return;

    --pass.particlesLeft;
    pass.painter.SetTransform(toPixels);
    pass.painter.Draw(style_.picture, Rect::Around({0, 0}, size),
                      (particle->color * color).Faded(pass.opacity));
}

}  // namespace redoubt
