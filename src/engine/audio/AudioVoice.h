#pragma once

#include <memory>

#include "engine/audio/MixBus.h"
#include "engine/core/Handle.h"

struct Mix_Chunk;

namespace redoubt {

/// One clip sounding on one channel of the mixer.
class AudioVoice : public Object {
public:
    AudioVoice(int channel, std::shared_ptr<Mix_Chunk> samples, bool loop, MixBus& bus, float volume);
    ~AudioVoice() override;

    bool Loops() const { return loop_; }
    bool HasEnded() const;

    void SetVolume(float volume) { input_.SetVolume(volume); }
    void SetPaused(bool paused);
    /// Falls silent within a few milliseconds, without a click.
    void Stop();

private:
    int channel_;
    std::shared_ptr<Mix_Chunk> samples_;
    bool loop_;
    MixBus::Input input_;
};

}  // namespace redoubt
