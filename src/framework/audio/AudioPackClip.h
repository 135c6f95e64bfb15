#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace redoubt {

/// A clip and whether it loops. There is one for every clip, shared by all who play it.
struct AudioPackClip {
    /// Null when there is no clip of that name.
    static AudioPackClip* Find(std::string_view name);
    /// As `Find`, but a missing clip is an `AssetError`.
    static AudioPackClip& Named(std::string_view name);

    const AudioClip* audioClip = nullptr;
    bool loop = false;
};

}  // namespace redoubt
