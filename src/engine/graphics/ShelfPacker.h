#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace redoubt {

/// Finds room for rectangles in a square, by lining them up on shelves of about their own height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    /// The top left corner of a free place; nothing when the square is full.
    std::optional<glm::ivec2> Place(int width, int height);
    void Clear() { shelves_.clear(); }

private:
    struct Shelf {
        int top, height, used;
    };

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace redoubt
