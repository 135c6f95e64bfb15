/*
 * Renders a piece's tracks, mixes them with shared echo and reverb, and sets the final loudness.
 * Mixdown fixes the order: rumble is removed and a loop's tail wrapped before the loudness is
 * measured, so that the measurement covers what will be heard. Only a piece that doesn't loop has
 * its quiet end trimmed, after the gain, since the threshold is meant for the final level.
 */
#include "Mixdown.h"

#include <map>
#include <stdexcept>

#include "Filter.h"
#include "Space.h"
#include "Voice.h"

namespace redoubt {
namespace {

/// About the span over which the ear sums a sound's energy.
constexpr float kLoudnessWindow = 0.1f;
constexpr float kLowestAudible = 28;
constexpr float kSilenceDecibels = -66;
constexpr float kClosingFade = 0.01f;

/// The gain that brings the signal's loudest moment to `decibels` RMS.
float GainFor(const Signal& signal, float decibels) {
    const std::size_t window = Frames(kLoudnessWindow);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A sliding sum: the newest frame enters and the one that falls out of the 4410-frame
        // window leaves, so the cost doesn't grow with the window.
        energy += LengthSquared(signal[i]) - (i >= window ? LengthSquared(signal[i - window]) : 0);
        most = std::max(most, energy);
    }
    if (most == 0) throw std::runtime_error("it, or one of its tracks, plays nothing");
    // The halving averages the two channels. With both steady at 0.5 the RMS is 0.5, so -20 dB
    // (0.1) gives a gain of 0.2. A signal shorter than the window is still divided by the whole
    // window and so counts as quieter.
    return FromDecibels(decibels) / static_cast<float>(std::sqrt(most / 2 / static_cast<double>(window)));
}

/// A song has thousands of notes but few different ones, so each is rendered once.
Signal RenderTrack(const Track& track) {
    std::map<std::pair<int, std::size_t>, Signal> rendered;
    Signal signal;
    for (const Note& note : track.notes) {
        // Velocity is not in the key because it is applied while mixing. A new key yields an empty
        // signal, which marks a note still to be rendered.
        Signal& sound = rendered[{note.pitch, Frames(note.length)}];
        if (sound.empty()) sound = RenderNote(track.instrument, note.pitch, static_cast<float>(note.length));
        MixInto(signal, sound, Vec2(note.velocity), Frames(note.start));
    }
    return signal;
}

Signal MixTracks(const Piece& piece) {
    Signal mix, toEcho, toRoom;
    for (const Track& track : piece.tracks) {
        const Signal signal = RenderTrack(track);
        // A track with a loudness is measured and its level ignored. The echo and reverb sends
        // below start from this same gain.
        const Vec2 gain =
            Panned(track.pan) * (track.loudness ? GainFor(signal, *track.loudness) : track.level);
        MixInto(mix, signal, gain);
        if (track.echo > 0) MixInto(toEcho, signal, gain * track.echo);
        if (track.reverb > 0) MixInto(toRoom, signal, gain * track.reverb);
    }
    if (!toEcho.empty()) MixInto(mix, Echoes(toEcho, piece.echoTime), Vec2(1));
    if (!toRoom.empty()) MixInto(mix, Reverberation(toRoom, piece.room), Vec2(1));
    return mix;
}

void RemoveRumble(Signal& signal) {
    // The added silence gives the filter room to ring out after the last frame.
    signal.resize(signal.size() + Frames(kLoudnessWindow), Vec2{0, 0});
    Filter filter;
    filter.Tune(kLowestAudible, 0.7f);
    for (Vec2& frame : signal) frame = filter.Process(frame).high;
}

/// Lays whatever rings on past the loop's end over its start, so that the seam can't be heard.
void WrapTail(Signal& signal, std::size_t length) {
    // The remainder lets a tail span several loops: with a length of 100, frame 250 lands on 50.
    // The length must not be zero.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length, Vec2{0, 0});
}

void TrimTail(Signal& signal) {
    const float silence = FromDecibels(kSilenceDecibels);
    while (!signal.empty() && glm::length(signal.back()) < silence) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), Frames(kClosingFade));
    // Counts back from the end, so the very last frame is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i)
        signal.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Signal Mixdown(const Piece& piece) {
    Signal mix = MixTracks(piece);
    RemoveRumble(mix);
    if (piece.loopLength > 0) WrapTail(mix, Frames(piece.loopLength));

    const float gain = GainFor(mix, piece.loudness);
    for (Vec2& frame : mix) {
        frame *= gain;
        // Written as a negation so that NaN, which fails every comparison, throws as well.
        if (!(std::abs(frame.x) < 1 && std::abs(frame.y) < 1))
            throw std::runtime_error("it clips at this loudness");
    }
    if (piece.loopLength == 0) TrimTail(mix);
    return mix;
}

}  // namespace redoubt
