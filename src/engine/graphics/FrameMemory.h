#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace redoubt {

/// Remembers for one frame what was asked for, which tells what holds still from what is changing.
class FrameMemory {
public:
    /// Notes the key, and says whether the previous frame noted it too.
    bool Repeats(std::uint64_t key) {
        if (current_.empty() || current_.back() != key) current_.push_back(key);
        return std::ranges::binary_search(previous_, key);
    }

    void NextFrame() {
        previous_.swap(current_);
        current_.clear();
        std::ranges::sort(previous_);
    }

private:
    std::vector<std::uint64_t> previous_, current_;
};

}  // namespace redoubt
