#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace redoubt {

/// What a soak found wrong, one line each; empty when everything held.
using Problems = std::vector<std::string>;

struct SoakOptions {
    /// The save to play on, which need not exist yet. The damage soak keeps its copies beside it.
    std::filesystem::path folder;
    std::uint64_t seed = 1;
    /// Acts, kills or damaged values; for the tour, the places (saves, languages and sizes) to visit.
    int count = 1000;
    /// Whether to start on a save that has much of everything.
    bool rich = false;
    /// Whether to write each act to the standard error.
    bool tell = false;
    /// Whether the tour and the wander draw the frames that they play, and check each against the same
    /// frame drawn afresh from its pieces.
    bool checkDrawing = false;
};

/// Random taps, drags, waits, clock jumps and restarts: no handler may fail, no balance go below zero, and
/// from anywhere the home screen must be in reach. Checking the drawing, it watches about half of the acts,
/// drawing each of their frames, and leaves the others undrawn, as a minimised window does.
Problems Wander(const SoakOptions& options);

/// Buys, claims and fights in a process that is killed at a random moment, again and again. The save must
/// open every time, hold exactly what the game held at the end of a frame, and miss no frame that had ended
/// before the kill.
Problems KillAtRandom(const SoakOptions& options);

/// Damages one stored value or file of a rich save at a time, then plays on: the game must go on, and no
/// other part of the save may be lost. Then damages every key at once and opens every screen: nothing may
/// fail, and no label may show a figure below zero, not a number, or past what play makes.
Problems DamageEach(const SoakOptions& options);

/// Every screen that the home screen leads to, and the battle, in each language and at each size, on a new
/// and on a rich save: what the screen check finds wrong. The pictures go to "shots" in the folder. Checking
/// the drawing, it draws every frame that it plays.
Problems Tour(const SoakOptions& options);

}  // namespace redoubt
