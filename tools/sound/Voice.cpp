/*
 * Synthesises a note by rendering each layer of an instrument separately, then mixing it in at its
 * own offset, pan and level. Within a layer, detuned strands are summed, filtered and shaped by an
 * envelope. Pitch, cutoffs and modulation depth are computed from the layer's time and held for a
 * block, while oscillators and filters live on across blocks. Duration sets the buffer's size and
 * also steers the envelope's closing fade, so the two have to agree.
 */
#include "Voice.h"

#include "Filter.h"
#include "Oscillator.h"

namespace redoubt {
namespace {

/// Pitch and cutoff are worked out once in this many samples.
constexpr std::size_t kControlPeriod = 16;
// Seconds over which a layer's end is brought down to zero, to avoid a click at the cut.
constexpr float kClosingFade = 0.004f;
// Seconds that vibrato takes to grow from nothing to its full depth.
constexpr float kVibratoOnset = 0.4f;
constexpr float kUnisonWidth = 0.8f;

float Sway(float rate, float time) {
    return std::sin(2 * kPi * rate * time);
}

/// A layer with neither sustain nor release rings out, however short its note.
float Duration(const Layer& layer, float length) {
    const float ringing = layer.attack + layer.decay;
    if (layer.sustain > 0) return length + layer.release;
    // A release can cut the ringing short but not prolong it. With attack 0.01, decay 0.5 and
    // release 0.1, a note of 0.2 s lasts 0.3 s, and one of 1 s lasts 0.51 s.
    return layer.release > 0 ? std::min(ringing, length + layer.release) : ringing;
}

float Amplitude(const Layer& layer, float length, float time) {
    // The attack rises along half a cosine wave. With an attack of zero this branch isn't taken at
    // time 0, so nothing is divided by zero.
    float amplitude = time < layer.attack
                          ? 0.5f - 0.5f * std::cos(kPi * time / layer.attack)
                          : Lerp(layer.sustain, 1.0f, FallPerStep(layer.decay, time - layer.attack));
    // Scales whatever level the envelope has reached, so a note let go during its attack or decay
    // needs no case of its own.
    if (layer.release > 0 && time > length) amplitude *= FallPerStep(layer.release, time - length);
    amplitude *= 1 - layer.tremolo * (0.5f + 0.5f * Sway(layer.tremoloRate, time));
    // The clamp also gives zero past the end, a time that the last block may ask for.
    return amplitude * Clamp01((Duration(layer, length) - time) / kClosingFade);
}

// A layer with its own hz ignores the pitch but still bends, glides and sways. Otherwise pitch 69
// is 440 Hz, and pitch 81, 12 semitones up, is 880 Hz before the ratio.
float Frequency(const Layer& layer, int pitch, float time) {
    const float semitones = (layer.hz > 0 ? 0 : static_cast<float>(pitch - 69)) +
                            layer.bend * FallPerStep(layer.bendTime, time) + layer.glide * time +
                            layer.vibrato * Clamp01(time / kVibratoOnset) * Sway(layer.vibratoRate, time);
    return (layer.hz > 0 ? layer.hz : 440) * layer.ratio * std::exp2(semitones / 12);
}

/// One of a layer's unison voices.
struct Strand {
    Oscillator carrier;
    Oscillator modulator;
    float tuning;
    Vec2 gain;
};

std::vector<Strand> MakeStrands(const Layer& layer, int pitch) {
    const int count = std::max(1, ToInt(layer.voices));
    // Seeded by the pitch, so the same note gets the same phases on every rendering.
    std::mt19937 chance(static_cast<unsigned>(pitch));
    std::vector<Strand> strands;
    for (int i = 0; i < count; ++i) {
        // Spreads the strands evenly from -1 to 1: three of them get -1, 0 and 1. A single one
        // stays centred and in tune.
        const float side = count > 1 ? 2 * static_cast<float>(i) / static_cast<float>(count - 1) - 1 : 0;
        const float phase = count > 1 ? static_cast<float>(chance() % 1000) / 1000 : 0;
        // Detune is in cents, 1200 to the octave. Dividing by the root of the count keeps the
        // loudness of strands with unrelated phases about level as their number grows.
        strands.push_back({Oscillator(layer.wave, phase, chance()), Oscillator(Wave::Sine, phase),
                           std::exp2(side * layer.detune / 1200),
                           Panned(side * kUnisonWidth) / std::sqrt(static_cast<float>(count))});
    }
    return strands;
}

Signal RenderLayer(const Layer& layer, int pitch, float length) {
    std::vector<Strand> strands = MakeStrands(layer, pitch);
    Filter lowpass, bandpass, highpass;
    highpass.Tune(layer.highpass, 0.7f);

    Signal signal(Frames(Duration(layer, length)));
    for (std::size_t block = 0; block < signal.size(); block += kControlPeriod) {
        const float time = static_cast<float>(block) * kSampleTime;
        const float step = Frequency(layer, pitch, time) * kSampleTime;
        const float depth = layer.fm / (2 * kPi) * FallPerStep(layer.fmDecay, time);
        // The sweep is in octaves: while 2 of them remain, the cutoffs are 4 times as high.
        const float opening = std::exp2(layer.sweep * FallPerStep(layer.sweepTime, time));
        lowpass.Tune(layer.lowpass * opening, layer.resonance);
        bandpass.Tune(layer.bandpass * opening, layer.resonance);
        // The envelope is taken at both ends of the block and interpolated between, so the level
        // doesn't step where blocks meet.
        const float from = Amplitude(layer, length, time);
        const float to = Amplitude(layer, length, time + kControlPeriod * kSampleTime);

        // The last block may be short: 20 samples make one block of 16 and one of 4.
        for (std::size_t i = 0; i < kControlPeriod && block + i < signal.size(); ++i) {
            Vec2 frame{0, 0};
            for (Strand& strand : strands) {
                const float tuned = step * strand.tuning;
                const float shift = layer.fm > 0 ? depth * strand.modulator.Next(tuned * layer.fmRatio) : 0;
                frame += strand.gain * strand.carrier.Next(tuned, shift);
            }
            // The filters run in series, and a cutoff of zero leaves one out.
            if (layer.lowpass > 0) frame = lowpass.Process(frame).low;
            if (layer.bandpass > 0) frame = bandpass.Process(frame).band;
            if (layer.highpass > 0) frame = highpass.Process(frame).high;
            signal[block + i] = frame * Lerp(from, to, static_cast<float>(i) / kControlPeriod);
        }
    }
    return signal;
}

}  // namespace

Signal RenderNote(const Instrument& instrument, int pitch, float length) {
    Signal note;
    for (const Layer& layer : instrument) {
        // A layer's envelope runs on its own clock, so a delayed layer also ends later by the same
        // amount.
        MixInto(note, RenderLayer(layer, pitch, length), Panned(layer.pan) * layer.level, Frames(layer.at));
    }
    return note;
}

}  // namespace redoubt
