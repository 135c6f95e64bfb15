#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace redoubt {

/// Something that a `Handle` can point at. It holds one slot of a table of generations for as long as it
/// lives; its end moves the slot to the next generation, which is how handles learn of it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Each object, of whatever class, is placed by the `ObjectArena`.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

private:
    template <class>
    friend class Handle;

    std::uint64_t* generation_;
};

/// A pointer that reads as null once its object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->generation_;
        generation_ = *slot_;
    }
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return slot_ && *slot_ == generation_ ? object_ : nullptr; }
    /// The object, for a caller that knows by other means that it still lives.
    T* Unchecked() const { return object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    const std::uint64_t* slot_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace redoubt
