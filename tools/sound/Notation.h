#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Piece.h"
#include "ScoreLine.h"

namespace redoubt {

/// The pitch of whatever is written without one: drum hits, and an effect's own layers.
constexpr int kMiddleC = 60;

/// Pitches from the bass up.
using Chord = std::vector<int>;

/// One written step, with the holds that follow it folded into its length. Rests leave no step.
struct Step {
    std::string symbol;
    double start;
    double length;
};

/// Reads a note name such as "F#4" or "Bb2".
int ReadPitch(std::string_view name, const ScoreLine& line);

/// Times words in bars: each bar's words share it equally, and the bars repeat until `barCount` are filled.
std::vector<Step> ReadBars(std::span<const std::string> words, int barCount, const ScoreLine& line);

/// The notes that a step stands for while `chord` holds, timed as the step is.
std::vector<Note> ReadNotes(const Step& step, const Chord& chord, const ScoreLine& line);

}  // namespace redoubt
