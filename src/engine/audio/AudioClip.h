#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// A sound that the build rendered from a score. Its samples are read only when it is first heard.
struct AudioClip {
    static const std::vector<AudioClip>& All();
    /// Throws `AssetError` when there is no clip of that name.
    static const AudioClip& Named(std::string_view name);

    std::string name;
    std::string path;
    /// In seconds.
    float length = 0;
    /// Whether it was written to run on from its end into its start, as songs are.
    bool seamless = false;
};

}  // namespace redoubt
