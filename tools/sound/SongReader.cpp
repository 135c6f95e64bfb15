/*
 * Turns a parsed song into a Piece whose notes are timed in seconds. The constructor does all the
 * work: it takes the song's settings, then goes through the child lines in order, storing tracks,
 * chords and sections by name until an order line looks them up and appends their notes. Whatever
 * an order line uses therefore has to stand above it. The loop length doubles as the write
 * position: a section starts where the last one ended.
 */
#include "SongReader.h"

#include <random>

#include "Notation.h"
#include "engine/core/Math.h"

namespace redoubt {
namespace {

// Tolerance, in bars or in beats, for times that rounding has moved slightly apart.
constexpr double kSameMoment = 1e-6;
/// How much softer than written a note may fall, as under a player's fingers.
constexpr float kUnevenness = 0.15f;

/// Some bars of music: the harmony, and for each track the line that it plays.
struct Section {
    int bars = 0;
    // Points at a line of the song without owning it, as the parts do, so those lines have to stay
    // in place while sections are in use.
    const ScoreLine* harmony = nullptr;
    std::map<std::string, const ScoreLine*> parts;
};

class SongReader {
public:
    SongReader(const ScoreLine& song, const Instruments& instruments)
        : instruments_(instruments),
          beat_(60.0 / song.Number("tempo")),
          beatsInBar_(song.Number("beats", 4)),
          swing_(song.Number("swing", 0)) {
        piece_.name = song.Name();
        piece_.loudness = song.Number("loudness");
        piece_.room = song.Number("room");
        // Converts beats to seconds: at tempo 120 a beat lasts 0.5 s, so 0.75 beats give 0.375 s.
        piece_.echoTime = song.Number("echo_beats") * static_cast<float>(beat_);
        for (const ScoreLine& line : song.Children()) Read(line);
    }

    // Moves the piece out, so it is good for one call.
    Piece Take() { return std::move(piece_); }

private:
    void Read(const ScoreLine& line) {
        if (line.Keyword() == "track") return ReadTrack(line);
        if (line.Keyword() == "chord") return ReadChord(line);
        if (line.Keyword() == "section") return ReadSection(line);
        if (line.Keyword() != "order") line.Fail("expected track, chord, section or order");
        for (const std::string& name : line.WordsFrom(1)) Append(Defined(sections_, name, line));
    }

    void ReadTrack(const ScoreLine& line) {
        // Taken before the track is added, so the size is the index that the new track will get.
        trackNumbers_[line.Name()] = piece_.tracks.size();
        Track& track = piece_.tracks.emplace_back();
        track.instrument = Defined(instruments_, line.Text("instrument").value_or(line.Name()), line);
        track.loudness = line.Number("loudness");
        track.pan = line.Number("pan", 0);
        track.reverb = line.Number("reverb", 0);
        track.echo = line.Number("echo", 0);
    }

    void ReadChord(const ScoreLine& line) {
        Chord& chord = chords_[line.Name()];
        for (const std::string& name : line.WordsFrom(2)) chord.push_back(ReadPitch(name, line));
    }

    void ReadSection(const ScoreLine& line) {
        const std::optional<std::string> model = line.Text("like");
        // A section modelled on another starts as a copy, so its own lines replace parts of the
        // same name, while the rest, bars included, carries over.
        Section section = model ? Defined(sections_, *model, line) : Section{};
        section.bars = ToInt(line.Number("bars", section.bars));
        // Any keyword but chords is taken as a track name, which isn't looked up until the section
        // is appended.
        for (const ScoreLine& part : line.Children()) {
            (part.Keyword() == "chords" ? section.harmony : section.parts[part.Keyword()]) = &part;
        }
        if (section.bars < 1 || !section.harmony) line.Fail("a section needs bars and chords");
        sections_[line.Name()] = section;
    }

    void Append(const Section& section) {
        const std::vector<Step> changes =
            ReadBars(section.harmony->WordsFrom(1), section.bars, *section.harmony);
        for (const auto& [name, part] : section.parts) {
            Track& track = piece_.tracks[Defined(trackNumbers_, name, *part)];
            for (const Step& step : ReadBars(part->WordsFrom(1), section.bars, *part)) {
                const Chord chord = ChordAt(step.start, changes, *section.harmony);
                for (const Note& note : ReadNotes(step, chord, *part)) track.notes.push_back(Performed(note));
            }
        }
        // Moves on only after all the parts are done, because Performed adds this value to each
        // note as the section's start. Four bars of 4 beats at tempo 120 add 8 s.
        piece_.loopLength += section.bars * beatsInBar_ * beat_;
    }

    // The last change at or before the given bar wins, so changes have to be in order of time.
    // Before the first change the chord is empty.
    Chord ChordAt(double bar, const std::vector<Step>& changes, const ScoreLine& harmony) const {
        Chord chord;
        for (const Step& change : changes) {
            if (change.start <= bar + kSameMoment) chord = Defined(chords_, change.symbol, harmony);
        }
        return chord;
    }

    /// Turns a note timed in bars of the section being appended into one timed in seconds of the song.
    Note Performed(Note note) {
        const double beats = note.start * beatsInBar_;
        // Swing delays only notes halfway between two beats. In a bar of 4, a note at 0.375 falls
        // on beat 1.5, and a swing of 0.1 moves it to 1.6; one on beat 1.25 stays.
        const bool offBeat = std::abs(beats - std::floor(beats) - 0.5) < kSameMoment;
        note.start = piece_.loopLength + (beats + (offBeat ? swing_ : 0)) * beat_;
        note.length *= beatsInBar_ * beat_;
        // Scales by a factor from 0.85 to 1. The generator keeps its default seed, so reading the
        // same song again gives the same velocities.
        note.velocity *= 1 - kUnevenness * static_cast<float>(chance_()) / std::minstd_rand::max();
        return note;
    }

    const Instruments& instruments_;
    // beat_ is in seconds, swing_ in beats.
    const double beat_, beatsInBar_, swing_;
    Piece piece_;
    std::map<std::string, std::size_t> trackNumbers_;
    std::map<std::string, Chord> chords_;
    std::map<std::string, Section> sections_;
    std::minstd_rand chance_;
};

}  // namespace

Piece ReadSong(const ScoreLine& song, const Instruments& instruments) {
    return SongReader(song, instruments).Take();
}

}  // namespace redoubt
