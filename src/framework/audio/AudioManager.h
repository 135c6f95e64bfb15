#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/actors/Singleton.h"
#include "framework/audio/AudioPackClip.h"

namespace redoubt {

/// The game's one sound player: effects by name, one song at a time with a cross-fade, and the two stored
/// volumes. The static calls do nothing while there is no instance.
class AudioManager : public SingletonGame<AudioManager> {
public:
    /// The stored switch that loops the songs, 1 or 0. `GameDatas` owns it, under this name.
    static constexpr const char* kLoopSongKey = "IsLoopSong";

    /// Start hook.
    static void CreateInstance();

    /// Without `overlap`, a key asked for again within 0.1 s is dropped. Null when nothing plays.
    static AudioSource* PlaySoundStatic(std::string_view key, bool overlap = false);
    static AudioSource* PlaySoundStatic(const AudioPackClip& pack);
    /// Returns the song's length in seconds; 0 for an unknown key.
    static float PlayMusicStatic(std::string_view key);
    /// Without a pack, the current song fades to silence.
    static void PlayMusicStatic(const AudioPackClip* pack);

    static float VolumeMusic();
    static float VolumeSound();
    static void SetVolumeMusic(float volume);
    static void SetVolumeSound(float volume);

    /// Holds, and lets go on, every looping effect.
    static void Pause();
    static void UnPause();
    /// Lets everything that loops play to its end.
    static void UnLoop();

    AudioSource& PlaySound(const AudioClip* clip, bool loop, float volumeScale = 1);
    AudioSource& PlayMusic(const AudioClip* clip, bool loop, float volumeScale = 1);

private:
    using Sources = std::vector<AudioSource*>;

    struct RecentSound {
        std::string key;
        double blockedUntil;
    };

    void OnStart() override;
    void OnLoopSong();
    /// Whether the key may sound now; if so, it is blocked for a moment.
    bool Admit(std::string_view key);
    Routine CrossFade(AudioSource* next, float volumeScale);

    static AudioSource& FreeSource(Sources& sources, Node& parent);

    Node& soundParent = node.AddChild("SoundParent");
    Node& musicParent = node.AddChild("MusicParent");
    Sources listAudioSourceSound;
    Sources listAudioSourceMusic;
    std::vector<RecentSound> soundsPlaying;
    AudioSource* oldAudioSourceMusic = nullptr;
};

}  // namespace redoubt
