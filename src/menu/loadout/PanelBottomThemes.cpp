/*
 * Flips the music's mute and the song loop; each tap stores the new value first and then redraws
 * both marks from what is stored.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/actors/GameActor.h"
#include "framework/audio/AudioManager.h"
#include "state/GameDatas.h"
#include "widgets/audio/AudioSwitches.h"

namespace redoubt {

/// The two switches under the songs: mute and loop.
class PanelBottomThemes : public GameActor {
public:
    PanelBottomThemes() {
        Bind("btnMute", "Mute", &PanelBottomThemes::Mute);
        Bind("btnLoop", "LoopSong", &PanelBottomThemes::LoopSong);
    }

private:
    void OnEnable() override { Refresh(); }

    void Mute() {
        AudioManager::SetVolumeMusic(AudioSwitches::Toggled(AudioManager::VolumeMusic()));
        Refresh();
    }

    void LoopSong() {
        // Only 1 counts as on, so any other stored value turns into 1.
        GameDatas::IsLoopSong.Set(GameDatas::IsLoopSong() == 1 ? 0 : 1);
        Refresh();
    }

    void Refresh() {
        // The tick shows for any music volume other than exactly 1.
        tickMute.SetActive(AudioManager::VolumeMusic() != 1);
        loopSong.SetActive(GameDatas::IsLoopSong() == 1);
    }

    Node& tickMute = Find("tickMute");
    Node& loopSong = Find("loopSong");
};

REGISTER_COMPONENT(PanelBottomThemes);

}  // namespace redoubt
