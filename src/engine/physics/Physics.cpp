/*
 * Finds touching colliders by brute force over flat arrays of circles and turns the result into
 * enter, stay and exit calls. Each step places the circles anew, tests every sensor against the
 * layers it touches, and compares the sorted contacts with those of the step before. Handlers may
 * switch colliders on or off in the middle of this, so liveness is checked again before each call,
 * and `begun` records whether a contact still has an exit to report. Switching off only empties a
 * seat; the stale parties stay in the lists until the next `PlaceCircles`.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

/// Room enough for most queries to allocate once.
constexpr std::size_t kUsualCatch = 64;
/// How many colliders ahead of the one being placed are fetched from memory.
constexpr std::size_t kFetchAhead = 8;

}  // namespace

template <class Found>
void Physics::ForEachTouching(const Shape& shape, LayerMask layers, const Found& found) const {
    for (int index = 0; index < LayerMask::kMostLayers; ++index) {
        if (!layers.Has(index)) continue;
        const Layer& layer = layers_[index];
        const auto scan = [&](auto touches) {
            for (const Circle& circle : layer.circles) {
                if (touches(circle)) [[unlikely]] {
                    // `circles` and `parties` run in parallel, so the circle's offset in its array
                    // is also the index of its party.
                    found(layer.parties[&circle - layer.circles.data()]);
                }
            }
        };
        // The kind of test is chosen once for each layer, outside the loop over its circles.
        if (shape.IsCircle()) {
            scan([shape](const Circle& circle) { return shape.CircleTouches(circle.centre, circle.radius); });
        } else {
            scan([shape](const Circle& circle) { return shape.SweepTouches(circle.centre, circle.radius); });
        }
    }
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    const Physics& physics = AppState<Physics>();
    physics.ForEachTouching({centre, radius}, layers, [&](const Party& party) {
        // Colliders switched off since the last step are still listed.
        if (!physics.IsLive(party)) return;
        if (found.empty()) found.reserve(kUsualCatch);
        found.push_back(&party.Live());
    });
    return found;
}

void Physics::Step() {
    if (Time::Delta() == 0) return;
    PlaceCircles();
    // The contacts of the last step become `previous_`; `FindContacts` then clears and refills the
    // other list, reusing its memory.
    std::swap(contacts_, previous_);
    FindContacts();
    CarryOverContacts();

    // Handlers may switch colliders on and off, but neither list of contacts changes its length meanwhile.
    for (Contact& contact : previous_) End(contact);
    for (Contact& contact : contacts_) {
        // A handler called earlier in this step may have switched either one off.
        if (!IsLive(contact.older) || !IsLive(contact.younger)) continue;
        if (!contact.begun) {
            Begin(contact);
            continue;
        }
        Tell(contact.older, &TriggerListener::OnTriggerStay, contact.younger);
        // The first call may have switched one of the two off, and `Remove` has then ended this
        // contact.
        if (contact.begun) Tell(contact.younger, &TriggerListener::OnTriggerStay, contact.older);
    }
}

void Physics::Add(Collider& collider) {
    // Counting starts at 1, which leaves 0 to mean "not live" in `life_` and "empty" in
    // `lifeInSeat_`.
    collider.life_ = ++lives_;
    if (emptySeats_.empty()) {
        emptySeats_.push_back(static_cast<std::uint32_t>(lifeInSeat_.size()));
        lifeInSeat_.push_back(0);
    }
    // The seat may have served another collider before. Stale parties of that one don't pass for
    // live, because their life differs from the new one.
    collider.seat_ = emptySeats_.back();
    emptySeats_.pop_back();
    lifeInSeat_[collider.seat_] = collider.life_;
    const Party party{collider, collider.life_, collider.seat_};
    if (!collider.touches_.IsEmpty()) sensors_.push_back(party);

    for (int index = 0; index < LayerMask::kMostLayers; ++index) {
        if (!collider.layers_.Has(index)) continue;
        const Shape shape = collider.WorldShape();
        layers_[index].parties.push_back(party);
        layers_[index].circles.push_back({shape.centre, shape.radius});
    }
}

void Physics::Forget(Collider& collider) {
    lifeInSeat_[collider.seat_] = 0;
    emptySeats_.push_back(collider.seat_);
    collider.life_ = 0;
}

void Physics::Remove(Collider& collider) {
    // Read before `Forget` sets it to 0; the contacts are found by this number.
    const std::uint32_t life = collider.life_;
    Forget(collider);
    if (collider.contacts_ == 0) return;
    // In the middle of a step, contacts that have begun can be in either list.
    for (std::vector<Contact>* list : {&previous_, &contacts_}) {
        for (Contact& contact : *list) {
            if (contact.older.life == life || contact.younger.life == life) End(contact);
        }
    }
}

void Physics::PlaceCircles() {
    std::erase_if(sensors_, [this](const Party& party) { return !IsLive(party); });
    for (Layer& layer : layers_) {
        // One pass, because fetching each collider is what a large crowd pays most for; asking for the ones a
        // little ahead lets those fetches overlap.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < layer.parties.size(); ++i) {
            if (i + kFetchAhead < layer.parties.size()) {
                __builtin_prefetch(layer.parties[i + kFetchAhead].collider.Unchecked());
            }
            const Party& party = layer.parties[i];
            if (!IsLive(party)) continue;
            const Shape shape = party.Live().WorldShape();
            // `kept` never exceeds `i`, so this overwrites no entry still to be read, and the
            // order of the parties stays as it was.
            layer.circles[kept] = {shape.centre, shape.radius};
            // Copying a party onto itself would make the processor wait for the copy's first half.
            if (kept != i) layer.parties[kept] = party;
            ++kept;
        }
        layer.parties.resize(kept);
        layer.circles.resize(kept);
    }
}

void Physics::FindContacts() {
    contacts_.clear();
    for (const Party& sensor : sensors_) {
        // The shape is taken once for each sensor, because asking for it spends the sweep.
        ForEachTouching(sensor.Live().ShapeForContacts(), sensor.Live().touches_, [&](const Party& other) {
            // The older collider comes first, whichever of the two is the sensor. A sensor that
            // finds itself has equal lives and passes neither test.
            if (sensor.life < other.life) contacts_.push_back({sensor, other});
            if (other.life < sensor.life) contacts_.push_back({other, sensor});
        });
    }
    // Not `&Contact::Key`, which the sort would call through a pointer.
    const auto key = [](const Contact& contact) { return contact.Key(); };
    // Sorting by older, then younger life puts repeats side by side, as `unique` needs, and lets
    // `CarryOverContacts` walk both lists in step.
    std::ranges::sort(contacts_, {}, key);
    // Two colliders that each touch the other's layer have found each other twice.
    const auto repeats = std::ranges::unique(contacts_, {}, key);
    contacts_.erase(repeats.begin(), repeats.end());
}

void Physics::CarryOverContacts() {
    auto old = previous_.begin();
    for (Contact& contact : contacts_) {
        while (old != previous_.end() && old->Key() < contact.Key()) ++old;
        // The new contact takes over `begun` and leaves false behind. With old keys A, B and new
        // keys B, C, only A is still begun in `previous_` and gets its exit, B goes on, and C is
        // yet to begin.
        if (old != previous_.end() && old->Key() == contact.Key()) std::swap(contact.begun, old->begun);
    }
}

void Physics::Begin(Contact& contact) {
    // Set before anyone is told, so that a handler that switches a collider off finds a contact to
    // end.
    contact.begun = true;
    ++contact.older.collider->contacts_;
    ++contact.younger.collider->contacts_;
    Tell(contact.older, &TriggerListener::OnTriggerEnter, contact.younger);
    if (contact.begun) Tell(contact.younger, &TriggerListener::OnTriggerEnter, contact.older);
}

void Physics::End(Contact& contact) {
    // Clearing the flag first lets each contact end just once, even when a handler called from
    // here leads back to it.
    if (!std::exchange(contact.begun, false)) return;
    if (!contact.older.collider || !contact.younger.collider) return;
    --contact.older.collider->contacts_;
    --contact.younger.collider->contacts_;
    // When `Remove` is the caller, the life of the one switched off is already over, so `Tell`
    // skips it and only the other hears.
    Tell(contact.older, &TriggerListener::OnTriggerExit, contact.younger);
    Tell(contact.younger, &TriggerListener::OnTriggerExit, contact.older);
}

void Physics::Tell(const Party& party, Hook hook, const Party& other) {
    for (TriggerListener* listener : party.collider->listeners_) {
        // Checked before each listener, since the one before may have switched this collider off.
        if (!IsLive(party) || !party.Live().node.IsActiveInTree()) return;
        Guarded([&] { (listener->*hook)(*other.collider); });
    }
}

}  // namespace redoubt
