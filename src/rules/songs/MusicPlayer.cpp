/*
 * Plays the chosen theme song and reacts to two events, one for a new choice and one for the loop
 * switch.
 */
#include "rules/songs/MusicPlayer.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "rules/songs/ThemeSongSO.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(MusicPlayer);

void MusicPlayer::OnStart() {
    // Also starts the music, as it ends by calling `OnChangeSongTheme`.
    OnLoopSong();
    EventDispatcher::AddEvent(EventID::OnChangeSongTheme, this, &MusicPlayer::OnChangeSongTheme);
    EventDispatcher::AddEvent(EventID::OnLoopSong, this, &MusicPlayer::OnLoopSong);
}

void MusicPlayer::OnChangeSongTheme() {
    const ThemeSongData* song = ThemeSongSO::Shared().GetThemeSong(GameDatas::IsThemeSongUsing());
    // With no song for the choice, nothing is played or stopped here.
    if (song) AudioManager::PlayMusicStatic(song->audioClip);
}

void MusicPlayer::OnLoopSong() {
    // Every clip gets the setting, not just the current one, so a song chosen later already has it
    // when `OnChangeSongTheme` plays it.
    for (const ThemeSongData* song : ThemeSongSO::Shared().themeSongDicts.All()) {
        AudioPackClip::Named(song->audioClip).loop = GameDatas::IsLoopSong() == 1;
    }
    OnChangeSongTheme();
}

}  // namespace redoubt
