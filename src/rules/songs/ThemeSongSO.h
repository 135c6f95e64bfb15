#pragma once

#include <string>
#include <string_view>

#include "rules/common/Catalog.h"
#include "state/ids/TypeSong.h"

namespace redoubt {

/// One theme song.
struct ThemeSongData {
    /// The title in the player's language.
    std::string Name() const;

    /// The performer.
    std::string actor;
    /// The key of the title.
    std::string name;
    std::string audioClip;
    std::string icon;
};

/// The table of the songs that a player can choose.
class ThemeSongSO {
public:
    /// The game's table, loaded on first use.
    static const ThemeSongSO& Shared();

    static constexpr std::string_view kTable = "data/songs.json";

    explicit ThemeSongSO(const Table& table);

    /// Null for `Default` and `None`, which name no song.
    const ThemeSongData* GetThemeSong(TypeSong type) const { return themeSongDicts.Find(type); }

    Catalog<TypeSong, ThemeSongData> themeSongDicts;
};

}  // namespace redoubt
