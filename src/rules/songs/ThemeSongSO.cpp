/*
 * Loads the theme songs, deriving each one's text key, clip and picture from its id, and refuses a
 * table that lacks a song.
 */
#include "rules/songs/ThemeSongSO.h"

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_TABLE(ThemeSongSO::kTable, ThemeSongSO);

std::string ThemeSongData::Name() const {
    return LanguageManager::GetText(name);
}

const ThemeSongSO& ThemeSongSO::Shared() {
    return TableReaders::Records<ThemeSongSO>(kTable);
}

ThemeSongSO::ThemeSongSO(const Table& table) {
    for (const Table& row : table.Items()) {
        const std::string id = row["id"].Text();
        // An id `X` gives the title key `X`, the clip `song_X` and the picture `songs/X`. The
        // values follow the order of the struct's fields, so reordering those breaks this line.
        const ThemeSongData song{row["actor"].Text(), id, "song_" + id,
                                 row["id"].RequirePicture("songs/" + id)};
        themeSongDicts.Add(row, row["id"].Enum<TypeSong>(), song);
    }
    for (const TypeSong type : EnumValues<TypeSong>()) {
        const bool namesSong = type != TypeSong::Default && type != TypeSong::None;
        // `GetThemeSong` returns null for a missing song, and `MusicPlayer` would then silently
        // play nothing; this stops it at loading.
        table.Require(!namesSong || GetThemeSong(type), "lacks " + EnumName(type));
    }
}

}  // namespace redoubt
