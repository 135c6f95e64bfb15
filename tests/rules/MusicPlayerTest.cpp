/*
 * Checks that the music follows the saved song and loop switch while the player is running, by
 * listing the sources that still sound after each change.
 */
#include "rules/songs/MusicPlayer.h"

#include "framework/audio/AudioManager.h"
#include "state/GameDatas.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MusicPlayerTest : public EngineTest {
protected:
    /// The songs that still play once the fades are over, each with its loop flag.
    std::vector<std::pair<std::string, bool>> Playing() {
        // Outlasts the fades; sooner, the song being left could still be listed beside the new
        // one.
        RunFor(1.2);
        std::vector<std::pair<std::string, bool>> songs;
        for (const auto& component : root.Require("MusicParent").Components()) {
            // A cast to a reference throws if it fails, so MusicParent may hold nothing but audio
            // sources.
            const auto& source = dynamic_cast<const AudioSource&>(*component);
            if (source.IsPlaying()) songs.emplace_back(source.clip->name, source.loop);
        }
        return songs;
    }
};

TEST_F(MusicPlayerTest, FollowsTheChosenSongAndTheLoopSwitch) {
    AudioManager::CreateInstance();
    root.AddChild("MusicPlayer").Add<MusicPlayer>();
    EXPECT_THAT(Playing(), ElementsAre(Pair("song_DefaultMusic", true)));

    GameDatas::IsLoopSong.Set(0);
    EXPECT_THAT(Playing(), ElementsAre(Pair("song_DefaultMusic", false)));

    GameDatas::ThemeSongUsing(TypeSong::Movement);
    EXPECT_THAT(Playing(), ElementsAre(Pair("song_Movement", false)));

    GameDatas::ThemeSongUsing(TypeSong::None);
    // Choosing None leaves the last song playing.
    EXPECT_THAT(Playing(), ElementsAre(Pair("song_Movement", false)));
}

}  // namespace
}  // namespace redoubt
