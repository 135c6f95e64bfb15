/*
 * Gives each living object a generation counter that handles compare with their own copy. An
 * object takes a counter from the unused ones, or a new one, and its end raises the counter and
 * hands it back.
 */
#include "engine/core/Handle.h"

#include <deque>
#include <vector>

#include "engine/core/ObjectArena.h"

namespace redoubt {
namespace {

/// Outlives every app, so that a handle kept across a restart is merely stale.
struct Generations {
    // A deque, since growing at its end leaves the earlier counters where the objects' and
    // handles' pointers expect them.
    std::deque<std::uint64_t> slots;
    std::vector<std::uint64_t*> unused;
};

Generations& AllGenerations() {
    static Generations& generations = *new Generations;
    return generations;
}

}  // namespace

Object::Object() {
    Generations& all = AllGenerations();
    if (all.unused.empty()) all.unused.push_back(&all.slots.emplace_back());
    generation_ = all.unused.back();
    all.unused.pop_back();
}

void* Object::operator new(std::size_t size) {
    return ObjectArena::Allocate(size);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    ObjectArena::Release(memory, size);
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    return ObjectArena::Allocate(size, static_cast<std::size_t>(alignment));
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    ObjectArena::Release(memory, size, static_cast<std::size_t>(alignment));
}

Object::~Object() {
    // A handle that noted 0 now finds 1, even once another object has the slot.
    ++*generation_;
    AllGenerations().unused.push_back(generation_);
}

}  // namespace redoubt
