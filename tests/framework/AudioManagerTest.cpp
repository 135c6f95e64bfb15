/*
 * Runs the audio manager on simulated time and checks which source it hands out, how loud that is
 * and when it stops. Sounds and songs are started through the manager, and the sources it returns
 * are watched while RunFor moves the clock. Several tests set the time scale to 0, so that only
 * what counts real time goes on.
 */
#include "framework/audio/AudioManager.h"

#include "engine/time/Time.h"
#include "framework/events/EventDispatcher.h"
#include "framework/prefs/SavePrefs.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        AudioManager::CreateInstance();
        // One step, so that the new instance is under way before a test asks it for sound.
        Engine::Step();
    }

    static AudioSource& PlaySong(std::string_view name) {
        return AudioManager::instance()->PlayMusic(&AudioClip::Named(name), true);
    }
};

TEST_F(AudioManagerTest, AKeyIsBlockedForATenthOfASecondOfRealTime) {
    Time::SetScale(0);
    EXPECT_TRUE(AudioManager::PlaySoundStatic("coins"));
    // At 0.07 seconds the key is still blocked, and at 0.12 it is free. The forced sound in
    // between must not start the block anew, or the last call would come only 0.05 seconds after
    // it and be refused.
    RunFor(0.07);
    EXPECT_FALSE(AudioManager::PlaySoundStatic("coins"));
    EXPECT_TRUE(AudioManager::PlaySoundStatic("coins", true));
    // The block is kept for each key, so another sound isn't held up.
    EXPECT_TRUE(AudioManager::PlaySoundStatic("gems"));
    RunFor(0.05);
    EXPECT_TRUE(AudioManager::PlaySoundStatic("coins"));

    EXPECT_FALSE(AudioManager::PlaySoundStatic("no_such_sound"));
    EXPECT_EQ(AudioManager::PlayMusicStatic("no_such_song"), 0);
}

TEST_F(AudioManagerTest, OnlyAStoppedSourceIsUsedAgain) {
    AudioSource& hum = AudioManager::instance()->PlaySound(&AudioClip::Named("gun_shot"), true);
    AudioSource* click = AudioManager::PlaySoundStatic("click_ui");
    EXPECT_NE(click, &hum);

    AudioManager::Pause();
    RunFor(1);
    // The hum is silent but only paused. Taking any source that isn't playing would give it away,
    // and it couldn't go on after UnPause.
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(AudioManager::PlaySoundStatic("coins"), click);

    AudioManager::UnPause();
    RunFor(1);
    EXPECT_TRUE(hum.IsPlaying());
    // The hum plays to its end once it no longer loops; only then may its source be used again.
    AudioManager::UnLoop();
    RunFor(1);
    EXPECT_EQ(AudioManager::PlaySoundStatic("coins"), &hum);
}

TEST_F(AudioManagerTest, SongsCrossFadeInASecondAtTheStoredVolume) {
    AudioSource& first = PlaySong("song_Movement");
    RunFor(1.1);
    EXPECT_EQ(first.Volume(), 1);
    AudioManager::SetVolumeMusic(0.8f);
    EXPECT_EQ(first.Volume(), 0.8f);

    Time::SetScale(0);
    AudioSource& second = PlaySong("song_Nothing");
    // A quarter of the fade: the old song is at 0.8 * 0.75 = 0.6 and the new one at 0.8 * 0.25 =
    // 0.2.
    RunFor(0.25);
    EXPECT_NEAR(first.Volume(), 0.6, 0.02);
    EXPECT_NEAR(second.Volume(), 0.2, 0.02);

    // Comes in while the first two still fade, and both must end, not just the latest.
    AudioSource& third = PlaySong("song_IntheEnd");
    RunFor(1.1);
    EXPECT_TRUE(first.IsStopped() && second.IsStopped() && third.IsPlaying());
    EXPECT_EQ(third.Volume(), 0.8f);

    // No clip means silence: the song that plays fades out and nothing follows it.
    AudioManager::PlayMusicStatic(nullptr);
    RunFor(1.1);
    EXPECT_TRUE(third.IsStopped());
}

TEST_F(AudioManagerTest, ANewSceneStopsEffectsButNotMusic) {
    AudioManager::SetVolumeSound(0.5f);
    AudioSource& song = PlaySong("song_Movement");
    Build(R"(<node><Sounder clip="reward_fanfare"/></node>)");
    // The reference is used again after the scene has changed, so the source has to outlive the
    // scene that asked for the sound.
    AudioSource& fanfare = root.Require("SoundParent").As<AudioSource>();
    EXPECT_TRUE(fanfare.IsPlaying());
    EXPECT_EQ(fanfare.Volume(), 0.5f);

    Layout::Define("scenes/Empty", "<node/>");
    Scenes::Load("Empty");
    RunFor(0.2);
    EXPECT_TRUE(fanfare.IsStopped());
    EXPECT_TRUE(song.IsPlaying());
}

TEST_F(AudioManagerTest, TheLoopSwitchReachesTheSongThatIsPlaying) {
    AudioSource& song = PlaySong("song_Movement");
    RunFor(song.clip->length + 1);
    // A second past its length the song is 1 second into its next round.
    EXPECT_NEAR(song.Position(), 1, 0.05);

    // The setting is stored before the event is posted, as the event carries no value of its own.
    SavePrefs::SetFloat("IsLoopSong", 0);
    EventDispatcher::PostEvent(EventID::OnLoopSong);
    // Playing on from 1 second, the song reaches its end within this time and must not begin
    // again.
    RunFor(song.clip->length);
    EXPECT_TRUE(song.IsStopped());
}

}  // namespace
}  // namespace redoubt
