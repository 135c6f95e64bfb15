/*
 * Runs the sound renderer as a separate program on small scores and checks the wave files or the
 * complaints that come out, then checks the clips that the game ships. Render writes the score,
 * runs the program and returns its error output, so an empty string means success.
 */
#include <algorithm>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "support/WaveSamples.h"

namespace redoubt {
namespace {

constexpr int kSampleRate = 44100;

class SoundRendererTest : public EngineTest {
protected:
    /// Runs the renderer on a score, and gives what it complained of.
    std::string Render(const std::string& score) {
        folder.Write("test.score", "instrument tone\n  sine sustain=1 release=0.01\n" + score);
        const std::string command = "cd '" + folder.Path() + "' && '" + Assets::ProgramFolder() +
                                    "render_sounds' . test.score 2>errors";
        const bool failed = std::system(command.c_str()) != 0;
        // The exit status and the error output must agree: failure with a message, or success with
        // silence.
        EXPECT_EQ(failed, !folder.Read("errors").empty());
        return folder.Read("errors");
    }

    TempFolder folder;
};

TEST_F(SoundRendererTest, NotesSoundAtTheirPitchAndInTheirPlace) {
    ASSERT_EQ(Render("song tune tempo=60 beats=2 loudness=-12 room=1 echo_beats=1\n"
                     "  track tone loudness=0\n"
                     "  chord low A2 E4\n"
                     "  chord high Bb4 F#5\n"
                     "  section first bars=2\n"
                     "    chords low | high\n"
                     "    tone A4 2' | 1 -\n"
                     "  section second like=first\n"
                     "    tone 1 *\n"
                     "  order first second\n"),
              "");

    const std::vector<std::int16_t> samples = ReadSamples(folder.Path("tune.wav"));
    // At tempo 60 a beat is a second, so four bars of two beats give eight. In the chord low, 1 is
    // A2 (110) and 2' is E4 an octave up (659); the dash holds 466 for another second. The second
    // section writes one bar, which serves both chords.
    const std::vector<int> hertzInEachSecond = {440, 659, 466, 466, 110, 330, 466, 740};
    ASSERT_EQ(samples.size(), hertzInEachSecond.size() * kSampleRate * 2);
    for (std::size_t second = 0; second < hertzInEachSecond.size(); ++second) {
        int cycles = 0;
        for (std::size_t frame = second * kSampleRate + 1; frame < (second + 1) * kSampleRate; ++frame) {
            // Even indices are the left channel. Each rise from negative to non-negative is one
            // cycle, so a second of A4 counts about 440. The loop starts one frame late to keep
            // the previous sample within the same second.
            cycles += samples[2 * frame - 2] < 0 && samples[2 * frame] >= 0;
        }
        EXPECT_NEAR(cycles, hertzInEachSecond[second], 2) << "in second " << second;
    }
}

TEST_F(SoundRendererTest, AMistakeIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound a loudness=-20\n  sine decai=1", "test.score:4: unknown setting \"decai\""},
        {"sound a loudness=soft\n  sine", "test.score:3: \"loudness\" needs a number"},
        {"sound a loudness=-20\n  play tuba C4", "test.score:4: \"tuba\" is not defined"},
        {"sound a loudness=-20\n  play tone H4", "test.score:4: \"H4\" is not a note"},
        {"sound tone loudness=-20\n  sine", "test.score:3: the name \"tone\" is taken"},
        {"sound a loudness=0\n  sine", "a: it clips"},
    };
    for (const auto& [score, complaint] : cases) EXPECT_THAT(Render(score), testing::HasSubstr(complaint));
}

TEST_F(SoundRendererTest, NoClipOfTheGameClicksAtItsEnds) {
    for (const AudioClip& clip : AudioClip::All()) {
        SCOPED_TRACE(clip.name);
        const std::vector<std::int16_t> samples = ReadSamples(clip.path);
        const std::size_t size = samples.size();
        EXPECT_NEAR(clip.length, static_cast<double>(size) / 2 / kSampleRate, 0.001);
        // A mean far from zero would be a constant offset, which itself makes a step at the ends.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(size), 0, 5);
        if (!clip.seamless) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
            continue;
        }
        EXPECT_GE(clip.length, 60);
        // Across the seam the wave goes on in the direction that it had.
        EXPECT_NEAR(samples[0], 2 * samples[size - 2] - samples[size - 4], 100);
    }
}

}  // namespace
}  // namespace redoubt
