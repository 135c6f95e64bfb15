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

    /// Where the keys noted from now on begin.
    std::size_t Mark() const { return current_.size(); }
    std::vector<std::uint64_t> Since(std::size_t mark) const {
        return {current_.begin() + mark, current_.end()};
    }
    /// Notes keys again, as if what noted them had been asked for once more.
    void Note(const std::vector<std::uint64_t>& keys) {
        current_.insert(current_.end(), keys.begin(), keys.end());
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
