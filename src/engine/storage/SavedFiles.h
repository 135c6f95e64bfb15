#pragma once

#include <string_view>

namespace redoubt {

/// The files of the save, and how each is judged. A file reads sound when the reader that loads it takes it
/// whole; one that no reader has claimed reads sound when it is JSON.
class SavedFiles {
public:
    using Reader = bool (*)(std::string_view bytes);

    /// Every name of the save ends so.
    static constexpr std::string_view kEnding = ".json";

    static bool IsSaved(std::string_view name) { return name.ends_with(kEnding); }
    /// Goes at the start of the program, beside the reader: `static const bool kJudged = Register(...)`.
    static bool Register(std::string_view name, Reader readsWhole);
    static bool IsSound(std::string_view name, std::string_view bytes);
};

}  // namespace redoubt
