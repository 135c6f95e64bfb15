/*
 * Plays effects and songs through two pools of sources, taking a stopped source before adding a
 * new one. A call by key finds its pack first and then goes to the instance. A song starts a
 * cross-fade that runs over several frames, and `oldAudioSourceMusic` names the newest song's
 * source for the fades that are under way. Both volumes live in the saved settings and count as 1
 * until stored.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/events/EventDispatcher.h"
#include "framework/prefs/SavePrefs.h"

namespace redoubt {
namespace {

constexpr double kRepeatBlockSeconds = 0.1;
constexpr float kFadeSeconds = 1;

const NumberKey kVolumeMusic("VolumeMusic");
const NumberKey kVolumeSound("VolumeSound");
const NumberKey kIsLoopSong(AudioManager::kLoopSongKey);

}  // namespace

void AudioManager::CreateInstance() {
    CreatePersistent<AudioManager>("AudioManager-System");
}

void AudioManager::OnStart() {
    // The manager outlives its scene, so effects would sound on into the next one. Songs are left
    // to carry over.
    Scenes::ActiveSceneChanged().Connect(
        *this, [this] { std::ranges::for_each(listAudioSourceSound, &AudioSource::Stop); });
    EventDispatcher::AddEvent(EventID::OnLoopSong, this, &AudioManager::OnLoopSong);
}

void AudioManager::OnLoopSong() {
    for (AudioSource* source : listAudioSourceMusic) source->loop = SavePrefs::GetFloat(kIsLoopSong, 1) == 1;
}

AudioSource* AudioManager::PlaySoundStatic(std::string_view key, bool overlap) {
    // With `overlap` set, `Admit` is not called at all, so such a sound neither obeys a block nor
    // starts one.
    if (!instance() || (!overlap && !instance()->Admit(key))) return nullptr;
    const AudioPackClip* pack = AudioPackClip::Find(key);
    return pack ? PlaySoundStatic(*pack) : nullptr;
}

AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip& pack) {
    return instance() ? &instance()->PlaySound(pack.audioClip, pack.loop) : nullptr;
}

bool AudioManager::Admit(std::string_view key) {
    // Expired entries go first, so a match below means a block still in force. A key admitted at
    // 5.00 s is refused at 5.05 and admitted at 5.20; the refusal does not lengthen the block.
    std::erase_if(soundsPlaying,
                  [](const RecentSound& sound) { return sound.blockedUntil <= Time::RealNow(); });
    if (std::ranges::count(soundsPlaying, key, &RecentSound::key) > 0) return false;
    soundsPlaying.push_back({std::string(key), Time::RealNow() + kRepeatBlockSeconds});
    return true;
}

AudioSource& AudioManager::PlaySound(const AudioClip* clip, bool loop, float volumeScale) {
    AudioSource& source = FreeSource(listAudioSourceSound, soundParent);
    // A reused source still carries the settings of its last effect, so clip, loop and volume are
    // all set before it plays.
    source.clip = clip;
    source.loop = loop;
    source.SetVolume(VolumeSound() * volumeScale);
    source.Play();
    return source;
}

float AudioManager::PlayMusicStatic(std::string_view key) {
    const AudioPackClip* pack = AudioPackClip::Find(key);
    if (!pack) {
        Log::Info("Not exist key " + std::string(key));
        return 0;
    }
    // The length comes from the pack, so a known key returns it even when there is no instance to
    // play the song.
    PlayMusicStatic(pack);
    return pack->audioClip->length;
}

void AudioManager::PlayMusicStatic(const AudioPackClip* pack) {
    // A null pack still goes through `PlayMusic`, with a null clip, because the cross-fade is what
    // silences the current song.
    if (instance()) instance()->PlayMusic(pack ? pack->audioClip : nullptr, pack && pack->loop);
}

AudioSource& AudioManager::PlayMusic(const AudioClip* clip, bool loop, float volumeScale) {
    AudioSource& source = FreeSource(listAudioSourceMusic, musicParent);
    source.clip = clip;
    source.loop = loop;
    Run(CrossFade(&source, volumeScale));
    return source;
}

Routine AudioManager::CrossFade(AudioSource* next, float volumeScale) {
    AudioSource* previous = std::exchange(oldAudioSourceMusic, next);
    // A song that has ended leaves its source free, and the new song may get that same one. Fading
    // it out as well would pull its volume down to 0 by the end of the loop.
    if (previous == next) previous = nullptr;
    next->SetVolume(0);
    next->Play();

    for (float progress = 0; progress < 1;) {
        // The clamp makes the last step land on exactly 1: 0.98 plus a frame of 0.05 s gives 1,
        // not 1.03. The stored volume is read again on each step, so a change during the fade
        // counts. At volume 0.5, scale 1 and progress 0.25, the new song gets 0.125 and the old
        // one 0.375.
        progress = Clamp01(progress + Time::RealDelta() / kFadeSeconds);
        next->SetVolume(progress * VolumeMusic() * volumeScale);
        if (previous) previous->SetVolume((1 - progress) * VolumeMusic());
        co_await NextFrame();
    }
    // The old source may have ended during the fade and been taken for a newer song. It is then
    // the current one and must not be stopped.
    if (previous && previous != oldAudioSourceMusic) previous->Stop();
}

AudioSource& AudioManager::FreeSource(Sources& sources, Node& parent) {
    const auto free = std::ranges::find_if(sources, &AudioSource::IsStopped);
    return free != sources.end() ? **free : *sources.emplace_back(&parent.Add<AudioSource>());
}

float AudioManager::VolumeMusic() {
    return SavePrefs::GetFloat(kVolumeMusic, 1);
}

float AudioManager::VolumeSound() {
    return SavePrefs::GetFloat(kVolumeSound, 1);
}

void AudioManager::SetVolumeMusic(float volume) {
    if (instance()) {
        for (AudioSource* source : instance()->listAudioSourceMusic) source->SetVolume(volume);
    }
    // Stored even without an instance, so songs started later use it.
    SavePrefs::SetFloat(kVolumeMusic, volume);
}

void AudioManager::SetVolumeSound(float volume) {
    if (instance()) {
        for (AudioSource* source : instance()->listAudioSourceSound) source->SetVolume(volume);
    }
    SavePrefs::SetFloat(kVolumeSound, volume);
}

void AudioManager::Pause() {
    if (!instance()) return;
    for (AudioSource* source : instance()->listAudioSourceSound) {
        if (source->loop) source->Pause();
    }
}

void AudioManager::UnPause() {
    if (!instance()) return;
    for (AudioSource* source : instance()->listAudioSourceSound) {
        if (source->loop) source->UnPause();
    }
}

void AudioManager::UnLoop() {
    if (!instance()) return;
    for (AudioSource* source : instance()->listAudioSourceSound) source->loop = false;
    for (AudioSource* source : instance()->listAudioSourceMusic) source->loop = false;
}

}  // namespace redoubt
