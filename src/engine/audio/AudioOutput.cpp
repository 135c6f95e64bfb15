#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"

namespace redoubt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBlockFrames = 1024;
constexpr int kNoFormatChanges = 0;
constexpr float kLongestKeptSeconds = 10;

/// Replaces the mixer's own sum with the bus's.
void WriteBlock(void* bus, Uint8* samples, int bytes) {
    static_cast<MixBus*>(bus)->Finish({reinterpret_cast<Sint16*>(samples), bytes / sizeof(Sint16)});
}

}  // namespace

void AudioOutput::Open() {
    AppState<AudioOutput>();
}

AudioOutput::AudioOutput() : bus_(kBlockFrames) {
    open_ =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBlockFrames, nullptr, kNoFormatChanges) == 0;
    if (!open_) {
        Log::Info(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(WriteBlock, &bus_);
}

AudioOutput::~AudioOutput() {
    voices_ = {};
    kept_.clear();
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Handle<AudioVoice> AudioOutput::Play(const AudioClip& clip, bool loop, float volume) {
    AudioOutput* output = FindAppState<AudioOutput>();
    return output && output->open_ ? output->Start(clip, loop, volume) : nullptr;
}

std::size_t AudioOutput::LoadedBytes() {
    std::size_t bytes = 0;
    if (const AudioOutput* output = FindAppState<AudioOutput>()) {
        for (const auto& [name, loaded] : output->loaded_) {
            if (const auto samples = loaded.lock()) bytes += samples->alen;
        }
    }
    return bytes;
}

Handle<AudioVoice> AudioOutput::Start(const AudioClip& clip, bool loop, float volume) {
    for (auto& voice : voices_) {
        if (voice && voice->HasEnded()) voice.reset();
    }
    const auto free = std::ranges::find_if(voices_, std::logical_not());
    if (free == voices_.end()) return nullptr;

    *free = std::make_unique<AudioVoice>(static_cast<int>(free - voices_.begin()), Load(clip), loop, bus_,
                                         volume);
    return free->get();
}

std::shared_ptr<Mix_Chunk> AudioOutput::Load(const AudioClip& clip) {
    std::weak_ptr<Mix_Chunk>& loaded = loaded_[clip.name];
    if (auto samples = loaded.lock()) return samples;

    const std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(clip.path.c_str()), Mix_FreeChunk);
    if (!samples) {
        // SDL_mixer says no more than that it was given no file.
        std::error_code error;
        const bool exists = std::filesystem::exists(clip.path, error);
        throw AssetError(clip.path, exists ? SDL_GetError() : "the file is missing: build the game again");
    }
    if (clip.length <= kLongestKeptSeconds) kept_.push_back(samples);
    loaded = samples;
    return samples;
}

}  // namespace redoubt
