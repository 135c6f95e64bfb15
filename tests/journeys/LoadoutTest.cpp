/*
 * Drives the relic and song lists behind BtnChange by taps and compares the outcome with GameDatas
 * and AudioManager. Relics and songs that a test needs are unlocked before the popup opens.
 * SongsHeard reads the audio sources in the scene, so it tells what sounds, not what was chosen.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "framework/actors/GameActor.h"
#include "framework/audio/AudioManager.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class LoadoutTest : public GameTest {
protected:
    /// The songs that can be heard once any cross-fade is over.
    std::vector<std::string> SongsHeard() {
        // Without the wait, a song that is still fading out has a volume above 0 and would be
        // listed beside its successor.
        game.Wait(3);
        std::vector<std::string> songs;
        for (Node* root : Scenes::Roots()) {
            for (const AudioSource* source : root->GetAllInChildren<AudioSource>()) {
                if (!source->IsPlaying() || source->Volume() == 0) continue;
                if (source->clip->name.starts_with("song_")) songs.push_back(source->clip->name);
            }
        }
        return songs;
    }
};

TEST_F(LoadoutTest, OnlyOwnedRelicsAreEquippedAndTenAtMost) {
    StartAtHome();
    const auto& rares = GameActor::Cfg().relicsCtrl.manager.relicRares;
    // Rares 0 to 10 are owned and 0 to 8 worn, which leaves one of the ten places free and rare 11
    // unowned.
    for (int i = 0; i <= 10; ++i) GameDatas::RelicUnlock(rares[i]->typeRelic);
    for (int i = 0; i < 9; ++i) GameDatas::SetRelicEquiped(rares[i]->typeRelic);
    Tap("BtnChange");
    Tap("OpenTabRelics");

    // 11 is refused as unowned, 9 takes the tenth place, and 10 is refused for want of a place
    // although it is owned.
    for (const int index : {11, 9, 10}) Tap("ItemRelicSelect/Selected", index);
    EXPECT_FALSE(GameDatas::IsRelicEquiped(rares[11]->typeRelic));
    EXPECT_TRUE(GameDatas::IsRelicEquiped(rares[9]->typeRelic));
    EXPECT_FALSE(GameDatas::IsRelicEquiped(rares[10]->typeRelic));

    // A tap on the worn 0 takes it off, and 10 gets the place that this frees.
    for (const int index : {0, 10}) Tap("ItemRelicSelect/Selected", index);
    EXPECT_FALSE(GameDatas::IsRelicEquiped(rares[0]->typeRelic));
    EXPECT_TRUE(GameDatas::IsRelicEquiped(rares[10]->typeRelic));
    EXPECT_EQ(GameDatas::IndexSlotRelic(), 10);

    Tap("ItemRelicSelect/ShowInfor");
    EXPECT_EQ(TextOf("PanelInfoRelic/txtName"), "Demon's Pact");
}

TEST_F(LoadoutTest, OnlyOwnedSongsAreChosenAndOneSongPlaysAtATime) {
    GameDatas::ThemeSongUnlock(TypeSong::Movement);
    StartAtHome();
    Tap("BtnChange");
    EXPECT_FALSE(CanTap("ItemMusicChange/Selected", 1));
    Tap("ItemMusicChange/Selected", 2);
    EXPECT_EQ(GameDatas::IsThemeSongUsing(), TypeSong::Movement);
    EXPECT_TRUE(CanTap("ItemMusicChange/Selected", 0));

    // The second preview has to silence the first, and closing the popup brings back the chosen
    // song.
    Tap("PlayMusic", 1);
    Tap("PlayMusic", 3);
    EXPECT_THAT(SongsHeard(), ElementsAre("song_Nothing"));
    Tap("PopupChangeRelics/Close");
    EXPECT_THAT(SongsHeard(), ElementsAre("song_Movement"));
}

TEST_F(LoadoutTest, SwitchesMuteAndLooping) {
    StartAtHome();
    Tap("BtnChange");
    Tap("panelBottom/Mute");
    Tap("panelBottom/LoopSong");
    EXPECT_EQ(AudioManager::VolumeMusic(), 0);
    EXPECT_EQ(GameDatas::IsLoopSong(), 0);
    EXPECT_TRUE(Shows("tickMute"));
    EXPECT_FALSE(Shows("loopSong"));
}

}  // namespace
}  // namespace redoubt
