#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Text.h"

namespace redoubt {

/// The sound device. Until the app opens it, and where there is none, the game runs the same but in silence.
class AudioOutput {
public:
    /// Opens the device for as long as the app lives.
    static void Open();
    /// Starts a clip. Null when no device is open or every channel is busy.
    static Handle<AudioVoice> Play(const AudioClip& clip, bool loop, float volume);
    /// The memory that the samples of all loaded clips take.
    static std::size_t LoadedBytes();

    AudioOutput();
    ~AudioOutput();

private:
    static constexpr int kChannels = 64;

    Handle<AudioVoice> Start(const AudioClip& clip, bool loop, float volume);
    std::shared_ptr<Mix_Chunk> Load(const AudioClip& clip);

    MixBus bus_;
    bool open_ = false;
    std::array<std::unique_ptr<AudioVoice>, kChannels> voices_;
    TextMap<std::weak_ptr<Mix_Chunk>> loaded_;
    /// Effects stay loaded. A song is large, and is held only by the voices that play it.
    std::vector<std::shared_ptr<Mix_Chunk>> kept_;
};

}  // namespace redoubt
