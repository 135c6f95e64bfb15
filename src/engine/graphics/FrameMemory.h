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
        // The same key twice in a row is noted once, but never left out of what a mark begins.
        if (noting_ && (current_.size() == mark_ || current_.back() != key)) current_.push_back(key);
        return std::ranges::binary_search(previous_, key);
    }

    /// Where the keys noted from now on begin.
    std::size_t Mark() { return mark_ = current_.size(); }
    std::vector<std::uint64_t> Since(std::size_t mark) const {
        return {current_.begin() + static_cast<std::ptrdiff_t>(mark), current_.end()};
    }
    /// Notes keys again, as if what noted them had been asked for once more.
    void Note(const std::vector<std::uint64_t>& keys) {
        if (noting_) current_.insert(current_.end(), keys.begin(), keys.end());
    }
    /// While false, what is asked for is answered but not noted, so that the next frame doesn't count it.
    void SetNoting(bool noting) { noting_ = noting; }

    void NextFrame() {
        previous_.swap(current_);
        current_.clear();
        mark_ = 0;
        std::ranges::sort(previous_);
    }

private:
    std::vector<std::uint64_t> previous_, current_;
    std::size_t mark_ = 0;
    bool noting_ = true;
};

}  // namespace redoubt
