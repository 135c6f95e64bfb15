/*
 * Packs rectangles left to right on shelves stacked from the top, opening a new one when none
 * suits.
 */
#include "engine/graphics/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace redoubt {

std::optional<glm::ivec2> ShelfPacker::Place(int width, int height) {
    // Little height is wasted: a height of 20 takes shelves from 20 to 20 * 5 / 4 + 4 = 29.
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 5 / 4 + 4 && s.used + width <= side_;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        const int rounded = (height + 3) / 4 * 4;
        if (top + rounded > side_ || width > side_) return std::nullopt;
        shelf = shelves_.insert(shelf, {top, rounded, 0});
    }
    return glm::ivec2{std::exchange(shelf->used, shelf->used + width), shelf->top};
}

}  // namespace redoubt
