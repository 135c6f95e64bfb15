#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace redoubt {

class AudioVoice;

/// Plays one clip at a time, and stops when its node is deactivated. It keeps its own time, in real time, so
/// it answers alike with and without a device. In a layout: `<AudioSource clip="" volume="" loop=""/>`.
class AudioSource : public Component {
public:
    AudioSource();

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return state_ == State::Playing; }
    /// Neither playing nor paused.
    bool IsStopped() const { return state_ == State::Stopped; }
    /// Seconds into the clip.
    double Position() const { return position_; }

    float Volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    const AudioClip* clip = nullptr;
    bool loop = Settings().Bool("loop", false);

private:
    enum class State { Stopped, Playing, Paused };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void ReachEnd();

    float volume_ = Clamp01(Settings().Float("volume", 1));
    State state_ = State::Stopped;
    const AudioClip* started_ = nullptr;
    double position_ = 0;
    Handle<AudioVoice> voice_;
};

}  // namespace redoubt
