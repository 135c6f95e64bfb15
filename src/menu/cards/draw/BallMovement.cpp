#include <cmath>

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"

namespace redoubt {

/// A decorative ball that drifts, spins and bounces inside its parent, in real time.
class BallMovement : public Component {
    static constexpr float kLeastSwerve = 5;
    static constexpr float kMostSwerve = 25;

    void OnStart() override;
    void OnUpdate() override;
    void Swerve();

    const float speed = Settings().Float("speed", 1000);
    const float speedRotate = Settings().Float("speedRotate", 300);
    /// How much of a bounce's random swerve the ball takes.
    const float weightFactor = Settings().Float("weightFactor", 0.95f);
    Vec2 direction{0, 0};
    /// How far from the middle the ball's centre may go, either way.
    Vec2 maxBound{0, 0};
};

REGISTER_COMPONENT(BallMovement);

void BallMovement::OnStart() {
    direction = Normalized(Random::Looks().InsideUnitCircle());
    maxBound = glm::max(node.Parent()->As<Widget>().Size() - Sibling<Widget>().Size(), 0.0f) / 2.0f;
}

void BallMovement::OnUpdate() {
    const Vec2 free = node.position + direction * speed * Time::RealDelta();
    node.position = glm::clamp(free, -maxBound, maxBound);
    node.rotation = std::fmod(node.rotation + speedRotate * Time::RealDelta(), 360.0f);
    if (node.position == free) return;

    for (const Axis axis : {kHorizontal, kVertical}) {
        if (node.position[axis] != free[axis]) direction[axis] = -direction[axis];
    }
    Swerve();
}

void BallMovement::Swerve() {
    RandomSource& chance = Random::Looks();
    const float degrees = chance.Range(kLeastSwerve, kMostSwerve);
    const Vec2 swerved = Rotated(direction, chance.Value() > 0.5f ? degrees : -degrees);
    direction = Normalized(Lerp(direction, swerved, Clamp01(weightFactor)));
}

}  // namespace redoubt
