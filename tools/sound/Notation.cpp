/*
 * Turns the words of a score line into timed notes in two stages. ReadBars lays words out as
 * steps, with starts and lengths counted in bars, and ReadNotes resolves a step's symbol against a
 * chord, keeping the step's times. A caller that wants seconds can rescale the steps in between.
 * Mistakes are thrown through the ScoreLine passed along.
 */
#include "Notation.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/Text.h"

namespace redoubt {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftVelocity = 0.55f;

bool TakeSuffix(std::string_view& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(1);
    return true;
}

std::vector<int> ReadPitches(std::string_view symbol, const Chord& chord, const ScoreLine& line) {
    if (symbol == "x") return {kMiddleC};
    // Stands for all tones above the bass. With an empty chord it falls through to ReadPitch,
    // which rejects it.
    if (symbol == "*" && !chord.empty()) return {chord.begin() + 1, chord.end()};
    if (symbol.size() != 1 || !std::isdigit(symbol[0])) return {ReadPitch(symbol, line)};

    // Tones count from 1, the bass. A "0" wraps round to a huge index and so fails the range check
    // too.
    const auto tone = static_cast<std::size_t>(symbol[0] - '1');
    if (tone >= chord.size()) line.Fail(fmt::format("the chord has no tone {}", symbol));
    return {chord[tone]};
}

}  // namespace

int ReadPitch(std::string_view name, const ScoreLine& line) {
    // The spaces stand for the black keys, so a letter's index is its semitone: E is 4, F is 5.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t letter = name.empty() ? name.npos : kLetters.find(name.front());
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    if (letter == name.npos || name.size() != (accidental ? 3 : 2) || !std::isdigit(name.back())) {
        line.Fail(fmt::format("\"{}\" is not a note", name));
    }
    // F#4 gives (4 + 1) * 12 + 5 + 1 = 66.
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(letter) + accidental;
}

std::vector<Step> ReadBars(std::span<const std::string> words, int barCount, const ScoreLine& line) {
    std::vector<std::vector<std::string>> bars(1);
    for (const std::string& word : words) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    // Two written bars can fill eight, but three can't.
    if (barCount % bars.size() != 0)
        line.Fail(fmt::format("{} bars don't fit into {}", bars.size(), barCount));

    std::vector<Step> steps;
    for (int number = 0; number < barCount; ++number) {
        const std::vector<std::string>& bar = bars[number % bars.size()];
        if (bar.empty()) line.Fail("a bar is empty");
        const double length = 1.0 / static_cast<double>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            // A hold lengthens the step before it, even across a bar line. One with no step before
            // it adds nothing, though it still takes up its share of the bar.
            if (bar[i] != "-") {
                steps.push_back({bar[i], number + static_cast<double>(i) * length, length});
            } else if (!steps.empty()) {
                steps.back().length += length;
            }
        }
    }
    // Rests go only now, because a hold after a rest must lengthen the rest and not the note
    // before it.
    std::erase_if(steps, [](const Step& step) { return step.symbol == "."; });
    return steps;
}

std::vector<Note> ReadNotes(const Step& step, const Chord& chord, const ScoreLine& line) {
    std::string_view symbols = step.symbol;
    // Taken off before the split, so one closing mark softens the whole step: "1+3?" plays both
    // tones at 0.55.
    const float velocity = TakeSuffix(symbols, '?') ? kSoftVelocity : 1;

    std::vector<Note> notes;
    for (std::string_view symbol : Split(symbols, '+')) {
        // Each closing apostrophe adds an octave: "1''" over a bass of 48 gives 72.
        int shift = 0;
        while (TakeSuffix(symbol, '\'')) shift += kOctave;
        for (const int pitch : ReadPitches(symbol, chord, line)) {
            notes.push_back({step.start, step.length, pitch + shift, velocity});
        }
    }
    return notes;
}

}  // namespace redoubt
