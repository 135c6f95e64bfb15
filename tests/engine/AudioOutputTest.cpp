/*
 * Checks the sound that really leaves the mixer, by having SDL write it to a file that is then
 * read back as samples. A test calls Open first, plays clips through AudioOutput and waits for
 * their voices to end in real time, since the mixing goes on beside the test. The last tests need
 * no recording: one runs a source without a device, the other feeds the Limiter directly.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "support/WaveSamples.h"

namespace redoubt {
namespace {

using Samples = std::vector<std::int16_t>;

// The limiter's ceiling on the scale of 16-bit samples, with one step more for rounding.
constexpr int kCeiling = ToInt(Limiter::kCeiling * 32768) + 1;

/// Plays through the real mixer, into a file in place of a speaker.
class AudioOutputTest : public EngineTest {
protected:
    void Open(const char* driver = "disk") {
        // SDL reads both variables when the audio is opened, so they are set before. The 1
        // overwrites what an earlier test has left.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", folder.Path("mix.raw").c_str(), 1);
        AudioOutput::Open();
    }

    static void WaitFor(Handle<AudioVoice> voice) {
        while (!voice->HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    /// All that was played, once some silence has pushed it through to the file.
    Samples Recording() {
        WaitFor(AudioOutput::Play(AudioClip::Named("missile_hit"), false, 0));
        return ReadSamples(folder.Path("mix.raw"), 0);
    }

    TempFolder folder;
};

TEST_F(AudioOutputTest, ALoopAtFullVolumeComesOutUnchangedAndWithoutAGap) {
    Open();
    const AudioClip& clip = AudioClip::Named("click_ui");
    const Handle<AudioVoice> loop = AudioOutput::Play(clip, true, 1);

    const Samples once = ReadSamples(clip.path);
    // Two copies end to end contain the seam of the loop, so a single sample missing or added
    // there makes the search fail.
    Samples twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // A clip at volume 0 gives the loop time to go round without altering the mix.
    WaitFor(AudioOutput::Play(AudioClip::Named("missile_hit"), false, 0));
    const Samples recording = Recording();
    EXPECT_FALSE(std::ranges::search(recording, twice).empty());

    loop->Stop();
    WaitFor(loop);
}

TEST_F(AudioOutputTest, ACrowdOfExplosionsIsTurnedDownNotClipped) {
    Open();
    Handle<AudioVoice> last;
    int started = 0;
    // Play gives an empty handle once no voice is free, which ends the loop with as many
    // explosions sounding at once as the mixer takes.
    while (const Handle<AudioVoice> voice = AudioOutput::Play(AudioClip::Named("explosive_2"), false, 1)) {
        last = voice;
        ++started;
    }
    ASSERT_GE(started, 32);
    WaitFor(last);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const Samples recording = ReadSamples(folder.Path("mix.raw"), 0);
    EXPECT_LE(std::ranges::max(recording), kCeiling);
    EXPECT_GE(std::ranges::min(recording), -kCeiling);
    // A clipped wave would lie flat against the ceiling for thousands of samples.
    const auto atCeiling =
        std::ranges::count_if(recording, [](int sample) { return std::abs(sample) > kCeiling - 100; });
    // Some samples near the ceiling prove that the limiter was at work, and fewer than 400 that
    // the wave wasn't cut flat.
    EXPECT_THAT(atCeiling, testing::AllOf(testing::Gt(0), testing::Lt(400)));
}

TEST_F(AudioOutputTest, ASongIsInMemoryOnlyWhileItPlays) {
    constexpr std::size_t kMegabyte = 1 << 20;
    Open();
    EXPECT_EQ(AudioOutput::LoadedBytes(), 0u);

    const Handle<AudioVoice> song = AudioOutput::Play(AudioClip::Named("song_Nothing"), true, 1);
    EXPECT_GT(AudioOutput::LoadedBytes(), 10 * kMegabyte);
    song->Stop();
    WaitFor(song);
    AudioOutput::Play(AudioClip::Named("click_ui"), false, 1);
    // The song's memory is measured after another clip has started, and that clip's samples count
    // too, so the total is small but not zero.
    EXPECT_LT(AudioOutput::LoadedBytes(), kMegabyte);
}

TEST_F(AudioOutputTest, WithoutADeviceASourceStillKeepsTime) {
    Open("no such driver");
    auto& source = Build(R"(<node><AudioSource clip="reward_fanfare"/></node>)").As<AudioSource>();
    source.Play();
    // The length is approached from both sides: 0.1 s before its end the source still plays, and
    // 0.1 s after it has stopped.
    RunFor(source.clip->length - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_TRUE(source.IsStopped());
}

TEST(LimiterTest, CatchesALoneSpikeAndThenRecovers) {
    Limiter limiter;
    Vec2 out{0, 0};
    for (int i = 0; i < 60000; ++i) {
        // The spike is on one channel only. The steady 0.5 on the other shows at the end whether
        // the volume has come back.
        out = limiter.Process({0.5f, i == 1000 ? -20.0f : 0.0f});
        // Checked at each step, so the spike may not slip through even for one sample before the
        // volume falls.
        ASSERT_LE(std::abs(out.y), Limiter::kCeiling + 1e-5f);
    }
    EXPECT_NEAR(out.x, 0.5f, 0.001f);
}

}  // namespace
}  // namespace redoubt
