#pragma once

#include <string>
#include <vector>

namespace redoubt {

class GameDriver;

/// Draws every frame that the driver draws once more, afresh from all its pieces, with no layer shown and
/// nothing hidden left out, and tells where the frame that the game drew differs from it by more than
/// rounding: a stale layer, a part drawn too soft, something left out that shows.
class DrawingCheck {
public:
    /// Checks the frames that the game draws from now on, for as long as this lives.
    explicit DrawingCheck(GameDriver& game);
    ~DrawingCheck();
    DrawingCheck(const DrawingCheck&) = delete;
    DrawingCheck& operator=(const DrawingCheck&) = delete;

    /// What was found since the last call: for each frame that differed, the screen and the node there.
    std::vector<std::string> Take();

private:
    void Check();

    GameDriver& game_;
    std::vector<std::string> found_;
};

}  // namespace redoubt
