#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace redoubt {

class Collider;

/// A component that also derives from this hears of the contacts of the colliders on its node.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider&) {}
    /// In every later step of the contact.
    virtual void OnTriggerStay(Collider&) {}
    /// When the two part, or at once when the other is switched off. The one switched off is told nothing.
    virtual void OnTriggerExit(Collider&) {}
};

/// A trigger area. It makes contact with the circles on the layers that it `touches`, and both are told.
class Collider : public Component {
public:
    void SetOn(bool on);
    /// Whether it is on and its node active.
    bool IsLive() const { return life_ != 0; }
    /// Tells apart the times that colliders have been live, such as two uses of one pooled object.
    std::uint32_t Life() const { return life_; }
    bool HasTag(std::string_view tag) const { return node.tag == tag; }
    /// In the next step, the contacts of a circle that touches others also cover its way from that point in
    /// the world to where it stands then, as though it had come from there. A new life starts without.
    void SweepFrom(Vec2 worldPoint) { sweptFrom_ = worldPoint; }

    virtual Shape WorldShape() const = 0;

protected:
    explicit Collider(LayerMask layers = {}) : layers_(layers) {}
    ~Collider() override;

private:
    friend class Physics;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh();
    /// Its shape for the contacts of this step, which spends the sweep.
    Shape ShapeForContacts();

    const LayerMask layers_;
    const LayerMask touches_ = LayerMask::Read(Settings(), "touches");
    bool on_ = Settings().Bool("on", true);
    std::vector<TriggerListener*> listeners_;
    std::uint32_t life_ = 0;
    std::uint32_t seat_ = 0;
    int contacts_ = 0;
    std::optional<Vec2> sweptFrom_;
};

/// A circle around its node, which scales with it. Contacts and queries find it on its `layer`.
///     <CircleCollider radius="0.3" layer="enemies"/>    <CircleCollider radius="0.1" touches="enemies"/>
class CircleCollider : public Collider {
public:
    CircleCollider() : Collider(LayerMask::Read(Settings(), "layer")) {}

    Shape WorldShape() const override;

    float radius = Settings().Float("radius");
};

/// A bar with round ends from its node along the x axis; a larger `endRadius` makes it a wedge.
///     <BeamCollider length="4" radius="0.1" touches="enemies"/>
class BeamCollider : public Collider {
public:
    Shape WorldShape() const override;

    float length = Settings().Float("length");
    float radius = Settings().Float("radius");
    float endRadius = Settings().Float("endRadius", radius);
};

}  // namespace redoubt
