#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() {
    if (Settings().Has("clip")) clip = &AudioClip::Named(Settings().Text("clip"));
}

void AudioSource::Play() {
    Stop();
    if (!clip || !node.IsActiveInTree()) return;
    started_ = clip;
    state_ = State::Playing;
    voice_ = AudioOutput::Play(*clip, loop, volume_);
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    voice_ = {};
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->SetPaused(true);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (voice_) voice_->SetPaused(false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::OnUpdate() {
    if (state_ != State::Playing) return;
    position_ += Time::RealDelta();
    if (position_ >= started_->length) ReachEnd();
}

void AudioSource::ReachEnd() {
    // Steps come in bursts and can be ahead of the device, so a voice that ends by itself is left to ring
    // out.
    if (voice_ && !voice_->Loops()) voice_ = {};
    if (!loop) return Stop();

    position_ -= started_->length;
    if (!voice_) voice_ = AudioOutput::Play(*started_, loop, volume_);
}

}  // namespace redoubt
