#pragma once

#include "playtest/GameDriver.h"
#include "support/TempFolder.h"

namespace redoubt {

/// The whole game on a save of its own, past the tutorial and waiting at home. Nothing is drawn.
class BenchBattle {
public:
    BenchBattle();

    /// Resumes a world at that wave, and returns as the wave begins.
    void Start(int wave, int world = 0);

private:
    TempFolder folder_;

public:
    GameDriver game{{folder_.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960}};
};

}  // namespace redoubt
