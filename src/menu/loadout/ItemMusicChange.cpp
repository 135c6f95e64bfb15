/*
 * Shows one theme song with its lock, its in-use mark and a preview on its own audio source. The
 * preview button only raises a signal; the listener decides and calls SetPreviewing, which lets
 * the page keep to one song at a time.
 */
#include "menu/loadout/ItemMusicChange.h"

#include "engine/audio/AudioClip.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(ItemMusicChange);

ItemMusicChange::ItemMusicChange() {
    Bind("btnSelect", "Selected", &ItemMusicChange::Selected);
    Bind("btnPlay", "PlayMusic", [this] { onPreviewPressed(); });
}

void ItemMusicChange::SetUp(TypeSong type, const ThemeSongData& song) {
    typeSong = type;
    txtName.SetText(song.actor + " - " + song.Name());
    Find<Image>("cover").SetPicture(song.icon);
    audioSource.clip = &AudioClip::Named(song.audioClip);
}

void ItemMusicChange::CheckUnlockThemeSong() {
    // The default song is open without a look at the saved unlocks.
    lockItem.SetActive(typeSong != TypeSong::DefaultMusic && !GameDatas::IsThemeSongUnlock(typeSong));
}

void ItemMusicChange::Refresh() {
    CheckUnlockThemeSong();
    const bool isInUse = GameDatas::IsThemeSongUsing() == typeSong;
    selected.SetActive(isInUse);
    Sibling<Widget>().SetChosen(isInUse);
    // Reads lockItem, so CheckUnlockThemeSong has to run first.
    Find("btnSelect/caption").SetActive(!isInUse && !lockItem.IsActive());
}

void ItemMusicChange::SetPreviewing(bool previewing) {
    if (previewing) {
        audioSource.SetVolume(AudioManager::VolumeMusic());
        audioSource.Play();
    } else {
        audioSource.Stop();
    }
    playIcon_.SetActive(!previewing);
    stopIcon_.SetActive(previewing);
}

void ItemMusicChange::OnUpdate() {
    // The mute switch is on the same page, so it may be flipped during a preview.
    if (isPlay()) audioSource.SetVolume(AudioManager::VolumeMusic());
}

void ItemMusicChange::Selected() {
    // Saved before the signal, so that listeners who refresh find the new choice.
    GameDatas::ThemeSongUsing(typeSong);
    OnSelected();
}

}  // namespace redoubt
