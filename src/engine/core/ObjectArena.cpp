#include "engine/core/ObjectArena.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <utility>

namespace redoubt::ObjectArena {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer catches overruns and uses after the end only in memory of the general heap.
constexpr bool kArranged = true;
#else
constexpr bool kArranged = true;
#endif

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kClasses = kLargest / kStep;
/// The size of a huge page, so that a block can be one.
constexpr std::size_t kBlock = std::size_t{2} << 20;

struct FreeSlot {
    FreeSlot* next;
};

struct Arena {
    std::array<FreeSlot*, kClasses> free{};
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

/// A block aligned to its own size, which the system may then back with one huge page.
std::byte* NewBlock() {
    void* mapped = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    const std::uintptr_t misalignment = reinterpret_cast<std::uintptr_t>(start) % kBlock;
    std::byte* block = misalignment == 0 ? start : start + (kBlock - misalignment);
    if (block != start) munmap(start, static_cast<std::size_t>(block - start));
    munmap(block + kBlock, static_cast<std::size_t>(start + 2 * kBlock - (block + kBlock)));
    madvise(block, kBlock, MADV_HUGEPAGE);  // Only a hint: without it, ordinary pages do.
    return block;
}

bool KeptHere(std::size_t size) {
    return kInUse && size > 0 && size <= kLargest;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!KeptHere(size)) return ::operator new(size);
    Arena& arena = TheArena();
    const std::size_t rounded = (ClassOf(size) + 1) * kStep;
    arena.inUse += rounded;
    FreeSlot*& reused = arena.free[ClassOf(size)];
    if (reused) return std::exchange(reused, reused->next);

    if (static_cast<std::size_t>(arena.end - arena.next) < rounded) {
        arena.next = NewBlock();
        arena.end = arena.next + kBlock;
    }
    return std::exchange(arena.next, arena.next + rounded);
}

void Release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!KeptHere(size)) return ::operator delete(memory);
    Arena& arena = TheArena();
    arena.inUse -= (ClassOf(size) + 1) * kStep;
    FreeSlot*& reused = arena.free[ClassOf(size)];
    reused = new (memory) FreeSlot{reused};
}

std::size_t BytesInUse() {
    return TheArena().inUse;
}

}  // namespace redoubt::ObjectArena
