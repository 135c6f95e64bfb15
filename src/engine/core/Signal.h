#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace redoubt {

/// A list of callbacks, called in the order of their connection. A callback ends with its owner.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Connect(const Object& owner, Callback callback) { Add({&owner, true, std::move(callback)}); }
    /// Connects a callback that lasts as long as the signal.
    void Connect(Callback callback) { Add({{}, false, std::move(callback)}); }

    void Disconnect(const Object& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == &owner) slot->owner = {};
        }
    }

    /// Callbacks connected meanwhile are called from the next time on.
    void operator()(Args... args) {
        const Calling calling(depth_);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->IsLive()) slots_[i]->callback(args...);
        }
    }

private:
    struct Slot {
        Handle<const Object> owner;
        bool owned;
        Callback callback;

        bool IsLive() const { return !owned || owner; }
    };

    struct Calling {
        int& depth;
        explicit Calling(int& counter) : depth(++counter) {}
        ~Calling() { --depth; }
    };

    void Add(Slot slot) {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& s) { return !s->IsLive(); });
        slots_.push_back(std::make_unique<Slot>(std::move(slot)));
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int depth_ = 0;
};

}  // namespace redoubt
