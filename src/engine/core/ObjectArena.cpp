#include "engine/core/ObjectArena.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <utility>

namespace redoubt::ObjectArena {
namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kClasses = kLargest / kStep;
/// The size of a huge page, so that a block can be one.
constexpr std::size_t kBlock = std::size_t{2} << 20;

struct FreeSlot {
    FreeSlot* next;
};

struct Arena {
    std::array<FreeSlot*, kClasses> free{};
    /// Of the objects that begin on a cache line.
    std::array<FreeSlot*, kClasses> freeLines{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::size_t inUse = 0;
};

/// Never freed: objects may still end while the program exits.
Arena& TheArena() {
    static Arena& arena = *new Arena;
    return arena;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

// Without the address sanitizer, these do nothing.
void Poison(void* start, std::size_t length) {
    ASAN_POISON_MEMORY_REGION(start, length);
}
void Unpoison(void* start, std::size_t length) {
    ASAN_UNPOISON_MEMORY_REGION(start, length);
}

/// A block aligned to its own size, which the system may then back with one huge page. All of it is
/// poisoned until objects are placed in it.
std::byte* NewBlock() {
    void* mapped = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    const std::uintptr_t misalignment = reinterpret_cast<std::uintptr_t>(start) % kBlock;
    std::byte* block = misalignment == 0 ? start : start + (kBlock - misalignment);
    if (block != start) munmap(start, static_cast<std::size_t>(block - start));
    munmap(block + kBlock, static_cast<std::size_t>(start + 2 * kBlock - (block + kBlock)));
    madvise(block, kBlock, MADV_HUGEPAGE);  // Only a hint: without it, ordinary pages do.
    Poison(block, kBlock);
    return block;
}

/// Any alignment between the usual one and a cache line's is served as a line's, so that each list holds one.
std::size_t LineOrStep(std::size_t alignment) {
    return alignment > kStep ? kLine : kStep;
}

/// Where an object of that size and alignment has its room here, if it does.
struct Room {
    Room(std::size_t size, std::size_t asked)
        : kept(size > 0 && size <= kLargest && asked <= kLine),
          alignment(LineOrStep(asked)),
          rounded((size + alignment - 1) / alignment * alignment) {}

    /// The free rooms of that length and alignment.
    FreeSlot*& FreeList(Arena& arena) const {
        return (alignment > kStep ? arena.freeLines : arena.free)[ClassOf(rounded)];
    }

    bool kept;
    std::size_t alignment;
    std::size_t rounded;
};

/// A room for the object, taken from those freed before, else after the last one placed; still poisoned.
std::byte* Place(Arena& arena, const Room& room) {
    FreeSlot*& reused = room.FreeList(arena);
    if (reused) {
        Unpoison(reused, sizeof(FreeSlot));
        FreeSlot* const slot = std::exchange(reused, reused->next);
        Poison(slot, sizeof(FreeSlot));
        return reinterpret_cast<std::byte*>(slot);
    }

    const std::size_t gap =
        (room.alignment - reinterpret_cast<std::uintptr_t>(arena.next) % room.alignment) % room.alignment;
    if (static_cast<std::size_t>(arena.end - arena.next) < gap + room.rounded) {
        arena.next = NewBlock();
        arena.end = arena.next + kBlock;
    } else {
        arena.next += gap;
    }
    return std::exchange(arena.next, arena.next + room.rounded);
}

}  // namespace

void* Allocate(std::size_t size) {
    return Allocate(size, kStep);
}

void* Allocate(std::size_t size, std::size_t alignment) {
    const Room room(size, alignment);
    if (!room.kept) return ::operator new(size, std::align_val_t(alignment));
    Arena& arena = TheArena();
    arena.inUse += room.rounded;
    std::byte* const placed = Place(arena, room);
    // The rest of the room stays poisoned, as what an object writes there is past its end.
    Unpoison(placed, size);
    return placed;
}

void Release(void* memory, std::size_t size) noexcept {
    Release(memory, size, kStep);
}

void Release(void* memory, std::size_t size, std::size_t alignment) noexcept {
    if (!memory) return;
    const Room room(size, alignment);
    if (!room.kept) return ::operator delete(memory, size, std::align_val_t(alignment));
    Arena& arena = TheArena();
    arena.inUse -= room.rounded;
    FreeSlot*& reused = room.FreeList(arena);
    // Only the arena reads a free room's link, and poisons it again once it has written or read it.
    Unpoison(memory, sizeof(FreeSlot));
    reused = new (memory) FreeSlot{reused};
    Poison(memory, room.rounded);
}

std::size_t BytesInUse() {
    return TheArena().inUse;
}

}  // namespace redoubt::ObjectArena
