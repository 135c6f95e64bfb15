#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// The game's read-only files, named by their path under the assets folder ("data/cards.json").
class Assets {
public:
    /// Replaces the default folder, which is "assets" beside the program.
    static void SetRoot(std::string folder);
    /// The folder that the running program is in.
    static std::string ProgramFolder();

    static std::string Path(std::string_view asset);
    /// The asset of the picture of that name: "art/<name>.svg".
    static std::string PictureFile(std::string_view name);
    static bool Exists(std::string_view asset);
    /// The file's bytes. Throws `AssetError` when it can't be read.
    static std::string Read(std::string_view asset);
    /// The assets in a folder and its sub-folders that end in `extension`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace redoubt
