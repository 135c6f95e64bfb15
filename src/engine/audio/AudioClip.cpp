#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"

namespace redoubt {
namespace {

struct RenderedClips {
    const std::string folder = Assets::ProgramFolder() + "audio/";
    const std::vector<AudioClip> clips = Table::Load(folder + "clips.json").Map([this](const Table& row) {
        const std::string name = row["name"].Text();
        return AudioClip{name, folder + name + ".wav", row["seconds"].Float(), row["loop"].Bool()};
    });
};

}  // namespace

const std::vector<AudioClip>& AudioClip::All() {
    return AppState<RenderedClips>().clips;
}

const AudioClip& AudioClip::Named(std::string_view name) {
    const auto clip = std::ranges::find(All(), name, &AudioClip::name);
    if (clip == All().end()) throw AssetError("audio/", "no score defines \"" + std::string(name) + "\"");
    return *clip;
}

}  // namespace redoubt
