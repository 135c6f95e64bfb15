#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace redoubt {

/// Finds which colliders touch. It keeps them in flat lists, in the order in which they became live, so the
/// same battle always reports the same contacts in the same order.
class Physics {
public:
    /// The colliders on those layers that reach into a circle, oldest first, placed as of the last step.
    /// One of them may be switched off by the time a loop over them gets to it: see `Collider::IsLive`.
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

    /// Reports the contacts that ended, then those that began or go on. Does nothing while paused.
    void Step();

private:
    friend class Collider;

    /// A collider in one of its lives. It goes stale when the collider is switched off or destroyed.
    struct Party {
        Handle<Collider> collider;
        std::uint32_t life;
        /// Where the collider's life is kept while it lasts.
        std::uint32_t seat;

        /// Only for a live one.
        Collider& Live() const { return *collider.Unchecked(); }
    };

    struct Circle {
        Vec2 centre;
        float radius;
    };

    struct Layer {
        std::vector<Party> parties;
        std::vector<Circle> circles;  // Of the parties, apart from them to keep the inner loop tight.
    };

    struct Contact {
        Party older, younger;
        bool begun = false;

        std::uint64_t Key() const { return std::uint64_t{older.life} << 32 | younger.life; }
    };

    using Hook = void (TriggerListener::*)(Collider&);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Ends the collider's life and gives up its seat, without a word to anyone: `Remove` then ends its
    /// contacts, while a collider being destroyed has none left to hear of it.
    void Forget(Collider& collider);
    // A crowd's colliders lie all over memory: their lives are kept together here, so that telling which
    // parties are live reads no collider.
    bool IsLive(const Party& party) const { return lifeInSeat_[party.seat] == party.life; }

    void PlaceCircles();
    void FindContacts();
    void CarryOverContacts();
    void Begin(Contact& contact);
    void End(Contact& contact);
    void Tell(const Party& party, Hook hook, const Party& other);

    template <class Found>
    void ForEachTouching(const Shape& shape, LayerMask layers, const Found& found) const;

    std::array<Layer, LayerMask::kMostLayers> layers_;
    std::vector<Party> sensors_;
    std::vector<Contact> contacts_, previous_;  // Sorted by key.
    std::uint32_t lives_ = 0;
    /// The life of the collider in each seat, or 0 while it is empty; and the seats that are.
    std::vector<std::uint32_t> lifeInSeat_;
    std::vector<std::uint32_t> emptySeats_;
};

}  // namespace redoubt
