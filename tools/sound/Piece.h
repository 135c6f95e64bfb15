#pragma once

#include <optional>
#include <string>
#include <vector>

namespace redoubt {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its modulation, filters and envelope. docs/sound.md explains each value.
struct Layer {
    Wave wave = Wave::Sine;
    float level = 1, pan = 0, at = 0;
    float hz = 0, ratio = 1, bend = 0, bendTime = 0.1f, glide = 0, vibrato = 0, vibratoRate = 5;
    float voices = 1, detune = 0;
    float fm = 0, fmRatio = 1, fmDecay = 1000;
    float lowpass = 0, bandpass = 0, highpass = 0, resonance = 0.7f, sweep = 0, sweepTime = 0.3f;
    float attack = 0.002f, decay = 0.3f, sustain = 0, release = 0, tremolo = 0, tremoloRate = 5;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start;
    double length;
    int pitch;  // In semitones; 69 is A4.
    float velocity;
};

/// An instrument, the notes that it plays and its place in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    std::optional<float> loudness;
    float level = 1, pan = 0, reverb = 0, echo = 0;
};

/// Everything that makes one clip: an effect or a song.
struct Piece {
    std::string name;
    std::vector<Track> tracks;
    float loudness = 0;
    float room = 0;
    float echoTime = 0;
    /// In seconds; 0 for a piece that does not loop.
    double loopLength = 0;
};

}  // namespace redoubt
