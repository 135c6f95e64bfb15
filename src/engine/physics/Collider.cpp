#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"

namespace redoubt {

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BeamCollider);

Collider::~Collider() {
    // Switched off first as a rule; otherwise, as the app ends, or for a node destroyed at once.
    if (!IsLive()) return;
    if (Physics* physics = FindAppState<Physics>()) physics->Forget(*this);
}

void Collider::SetOn(bool on) {
    on_ = on;
    Refresh();
}

void Collider::OnCreate() {
    for (const auto& component : node.Components()) {
        if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) listeners_.push_back(listener);
    }
}

void Collider::Refresh() {
    const bool live = on_ && IsEnabled();
    if (live && !IsLive()) {
        sweptFrom_.reset();
        AppState<Physics>().Add(*this);
    }
    if (!live && IsLive()) AppState<Physics>().Remove(*this);
}

Shape Collider::ShapeForContacts() {
    Shape shape = WorldShape();
    // Swept back from where it stands, so that its centre is still its place.
    if (sweptFrom_ && shape.IsCircle()) {
        shape.axis = *sweptFrom_ - shape.centre;
        shape.endRadius = shape.radius;
    }
    sweptFrom_.reset();
    return shape;
}

Shape CircleCollider::WorldShape() const {
    // A crowd asks this of every collider in every step, so the tree is walked once.
    Vec2 scale;
    const Vec2 centre = node.WorldPosition(scale);
    scale *= node.scale;
    return {centre, radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

Shape BeamCollider::WorldShape() const {
    const Affine world = node.WorldTransform();
    const float width = glm::length(world.y);
    return {world.origin, radius * width, world.x * length, endRadius * width};
}

}  // namespace redoubt
