/*
 * Builds pieces from score files in two passes over their pooled lines. The first gathers the
 * instruments and the second reads the sounds and songs, so an instrument may be defined after its
 * use or in another file. A sound's children become tracks, either a run of notes on an instrument
 * or a single layer struck once. Each top-level line must then have a name of its own and no
 * setting that went unread.
 */
#include "ScoreReader.h"

#include <set>

#include "Notation.h"
#include "SongReader.h"

namespace redoubt {
namespace {

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},
};

// Ties a setting's name to the field it fills. A field without a row here can't be set from a
// score, and its name would be refused as unknown.
constexpr std::pair<const char*, float Layer::*> kLayerSettings[] = {
    {"level", &Layer::level},
    {"pan", &Layer::pan},
    {"at", &Layer::at},
    {"hz", &Layer::hz},
    {"ratio", &Layer::ratio},
    {"bend", &Layer::bend},
    {"bend_time", &Layer::bendTime},
    {"glide", &Layer::glide},
    {"vibrato", &Layer::vibrato},
    {"vibrato_rate", &Layer::vibratoRate},
    {"voices", &Layer::voices},
    {"detune", &Layer::detune},
    {"fm", &Layer::fm},
    {"fm_ratio", &Layer::fmRatio},
    {"fm_decay", &Layer::fmDecay},
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
    {"resonance", &Layer::resonance},
    {"sweep", &Layer::sweep},
    {"sweep_time", &Layer::sweepTime},
    {"attack", &Layer::attack},
    {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},
    {"release", &Layer::release},
    {"tremolo", &Layer::tremolo},
    {"tremolo_rate", &Layer::tremoloRate},
};

Layer ReadLayer(const ScoreLine& line) {
    // The line's keyword is the wave itself, so any other word fails here as not defined.
    Layer layer{.wave = Defined(kWaves, line.Keyword(), line)};
    // The field's own default is the fallback, so a missing setting leaves it unchanged. Asking
    // for every name also marks those present as read.
    for (const auto& [name, value] : kLayerSettings) layer.*value = line.Number(name, layer.*value);
    return layer;
}

Track SingleHit(const Layer& layer) {
    Track track;
    track.instrument = {layer};
    // The note lasts just through attack and decay, 0.302 seconds with the defaults of Layer.
    track.notes = {{.start = 0, .length = layer.attack + layer.decay, .pitch = kMiddleC, .velocity = 1}};
    return track;
}

Track ReadRun(const ScoreLine& line, const Instruments& instruments) {
    Track track;
    track.instrument = Defined(instruments, line.Name(), line);
    track.level = line.Number("level", 1);
    track.pan = line.Number("pan", 0);

    // Skips the keyword and the instrument's name.
    const std::span<const std::string> words = line.WordsFrom(2);
    const double length = line.Number("step", 0.1f) * static_cast<double>(words.size());
    // The words are read as one bar, so a step's times are fractions of the run. Of four words at
    // 0.1 seconds each, the third starts at 0.5 * 0.4 = 0.2 seconds after `at`. A "|" fails, since
    // two bars don't fit into one.
    for (Step step : ReadBars(words, 1, line)) {
        step.start = line.Number("at", 0) + step.start * length;
        step.length *= length;
        // No chord holds here, so chord digits and "*" are refused, while "x" and note names work.
        for (const Note& note : ReadNotes(step, {}, line)) track.notes.push_back(note);
    }
    return track;
}

Piece ReadSound(const ScoreLine& sound, const Instruments& instruments) {
    Piece piece;
    piece.name = sound.Name();
    // Has no fallback, so a sound must state its loudness. The loop length keeps its 0, as a sound
    // does not loop.
    piece.loudness = sound.Number("loudness");
    piece.room = sound.Number("room", 0.9f);
    for (const ScoreLine& line : sound.Children()) {
        piece.tracks.push_back(line.Keyword() == "play" ? ReadRun(line, instruments)
                                                        : SingleHit(ReadLayer(line)));
        piece.tracks.back().reverb = sound.Number("reverb", 0);
    }
    return piece;
}

Instruments ReadInstruments(const std::vector<ScoreLine>& lines) {
    Instruments instruments;
    for (const ScoreLine& line : lines) {
        if (line.Keyword() != "instrument") continue;
        // An instrument without layers never enters the map, so using it fails as not defined. Two
        // lines of one name would pool their layers, but ReadScores refuses the second later.
        for (const ScoreLine& layer : line.Children()) instruments[line.Name()].push_back(ReadLayer(layer));
    }
    return instruments;
}

}  // namespace

std::vector<Piece> ReadScores(std::span<const std::string> paths) {
    std::vector<ScoreLine> lines;
    for (const std::string& path : paths) {
        for (ScoreLine& line : ScoreLine::ReadFile(path)) lines.push_back(std::move(line));
    }
    const Instruments instruments = ReadInstruments(lines);

    std::vector<Piece> pieces;
    std::set<std::string> names;
    for (const ScoreLine& line : lines) {
        if (line.Keyword() == "sound") {
            pieces.push_back(ReadSound(line, instruments));
        } else if (line.Keyword() == "song") {
            pieces.push_back(ReadSong(line, instruments));
        } else if (line.Keyword() != "instrument") {
            line.Fail("expected instrument, sound or song");
        }
        // Instruments, sounds and songs share one set of names across all the files.
        if (!names.insert(line.Name()).second) line.Fail("the name \"" + line.Name() + "\" is taken");
        // Comes after the readers, which mark what they use. Instrument lines were marked in the
        // first pass, on these same objects.
        line.RequireAllRead();
    }
    return pieces;
}

}  // namespace redoubt
