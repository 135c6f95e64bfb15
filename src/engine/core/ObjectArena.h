#pragma once

#include <cstddef>

namespace redoubt {

/// Where nodes and components live. A battle walks over thousands of them each step, a few fields of each;
/// from the general heap they lie scattered among strings and buffers, across more pages than the
/// processor can keep the addresses of. Here, the objects made one after another (the parts of one enemy)
/// lie side by side, in large blocks that the system may back with huge pages.
///
/// Only the main thread makes and ends objects, as it does all the work of the scene.
///
/// Under the address sanitizer, the objects lie as they do in every other build, and all that no object
/// holds is poisoned: the free rooms, the gaps that an alignment leaves and the end of a room beyond its
/// object. So a touch past an object's end is caught there, and so is one after the object ended, until its
/// room is given to another.
namespace ObjectArena {

/// The largest object kept here; larger ones come from the general heap.
inline constexpr std::size_t kLargest = 2048;

/// The largest alignment kept here, that of a cache line.
inline constexpr std::size_t kLine = 64;

void* Allocate(std::size_t size);
void* Allocate(std::size_t size, std::size_t alignment);
/// `size` and `alignment` are those that it was allocated with.
void Release(void* memory, std::size_t size) noexcept;
void Release(void* memory, std::size_t size, std::size_t alignment) noexcept;
/// What the objects kept here take up, apart from the room kept for later ones.
std::size_t BytesInUse();

}  // namespace ObjectArena
}  // namespace redoubt
