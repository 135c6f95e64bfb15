#pragma once

#include "engine/physics/Collider.h"

namespace redoubt {

/// Counts the areas of one tag that something stands in, so that leaving one of two leaves it covered.
class ContactCount {
public:
    explicit ContactCount(std::string_view tag) : tag_(tag) {}

    void Enter(const Collider& area) { count_ += area.HasTag(tag_); }
    void Exit(const Collider& area) { count_ -= area.HasTag(tag_); }
    void Clear() { count_ = 0; }
    bool Any() const { return count_ > 0; }

private:
    std::string_view tag_;
    int count_ = 0;
};

}  // namespace redoubt
