#include "engine/audio/AudioVoice.h"

#include <SDL_mixer.h>

namespace redoubt {
namespace {

constexpr int kForever = -1;
constexpr int kStopMilliseconds = 50;

void SendToBus(int /*channel*/, void* samples, int bytes, void* input) {
    static_cast<MixBus::Input*>(input)->Add({static_cast<const Sint16*>(samples), bytes / sizeof(Sint16)});
}

}  // namespace

AudioVoice::AudioVoice(int channel, std::shared_ptr<Mix_Chunk> samples, bool loop, MixBus& bus, float volume)
    : channel_(channel), samples_(std::move(samples)), loop_(loop), input_(bus, volume) {
    Mix_RegisterEffect(channel_, SendToBus, nullptr, &input_);
    Mix_PlayChannel(channel_, samples_.get(), loop ? kForever : 0);
}

AudioVoice::~AudioVoice() {
    Mix_HaltChannel(channel_);
    Mix_UnregisterAllEffects(channel_);
}

bool AudioVoice::HasEnded() const {
    return !Mix_Playing(channel_);
}

void AudioVoice::SetPaused(bool paused) {
    (paused ? Mix_Pause : Mix_Resume)(channel_);
}

void AudioVoice::Stop() {
    SetVolume(0);
    SetPaused(false);
    Mix_ExpireChannel(channel_, kStopMilliseconds);
}

}  // namespace redoubt
