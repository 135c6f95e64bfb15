/*
 * Builds a table from clip name to pack, one pack per name, with the clip's `seamless` flag as its
 * `loop`.
 */
#include "framework/audio/AudioPackClip.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

struct Packs {
    Packs() {
        for (const AudioClip& clip : AudioClip::All()) {
            // `emplace` keeps the first entry, so a later clip of the same name is only logged.
            const bool added =
                dictionaryAudioClip.emplace(clip.name, AudioPackClip{&clip, clip.seamless}).second;
            if (!added) Log::Info("Exist key " + clip.name);
        }
    }

    TextMap<AudioPackClip> dictionaryAudioClip;
};

}  // namespace

AudioPackClip* AudioPackClip::Find(std::string_view name) {
    auto& packs = AppState<Packs>().dictionaryAudioClip;
    const auto found = packs.find(name);
    return found == packs.end() ? nullptr : &found->second;
}

AudioPackClip& AudioPackClip::Named(std::string_view name) {
    // `AudioClip::Named` rejects a missing clip first, so `Find` has an entry to dereference.
    return *Find(AudioClip::Named(name).name);
}

}  // namespace redoubt
