#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "rules/songs/ThemeSongSO.h"

namespace redoubt {

/// One theme song, which can be previewed and, once it is owned, chosen.
class ItemMusicChange : public GameActor {
public:
    ItemMusicChange();

    void SetUp(TypeSong type, const ThemeSongData& song);
    /// Reads again whether the song is owned and whether it is in use.
    void Refresh();

    bool isPlay() const { return audioSource.IsPlaying(); }
    void SetPreviewing(bool previewing);

    Signal<> OnSelected, onPreviewPressed;

private:
    void OnUpdate() override;
    void CheckUnlockThemeSong();
    void Selected();

    TypeSong typeSong = TypeSong::None;
    AudioSource& audioSource = Sibling<AudioSource>();
    Label& txtName = Find<Label>("txtName");
    Node& lockItem = Find("lockItem");
    Node& selected = Find("selected");
    Node& playIcon_ = Find("playIcon");
    Node& stopIcon_ = Find("stopIcon");
};

}  // namespace redoubt
