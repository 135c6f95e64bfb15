#pragma once

#include "framework/audio/AudioManager.h"
#include "state/ids/TypeRelic.h"
#include "state/ids/TypeSong.h"
#include "state/ids/TypeTech.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// Relics, theme songs and tech modules.
class LoadoutKeys {
public:
    static constexpr int maxSlotRelic = 10;
    static constexpr Stored<bool, TypeRelic> IsRelicUnlock{"RelicUnlock"};
    static constexpr FixedSetter RelicUnlock{IsRelicUnlock, true};
    static constexpr Stored<int, TypeRelic> GetRelicEquiped{
        "RelicEquip", {.range = Between(0, 1), .posts = EventID::OnLevelCardChanged}};
    static constexpr FixedSetter SetRelicEquiped{GetRelicEquiped, 1};
    static constexpr FixedSetter UnEquipedRelic{GetRelicEquiped, 0};
    static bool IsRelicEquiped(TypeRelic type) {
        return type != TypeRelic::None && GetRelicEquiped(type) != 0;
    }
    /// How many relics are equipped.
    static int IndexSlotRelic();
    static bool IsMaxSlotRelic() { return IndexSlotRelic() == maxSlotRelic; }

    static constexpr Stored<bool, TypeSong> IsThemeSongUnlock{"ThemeSongUnlock"};
    static constexpr FixedSetter ThemeSongUnlock{IsThemeSongUnlock, true};
    /// The song in use.
    static constexpr Stored<TypeSong> IsThemeSongUsing{
        "ThemeSongUsing", {.initial = TypeSong::DefaultMusic, .posts = EventID::OnChangeSongTheme}};
    static constexpr Setter ThemeSongUsing{IsThemeSongUsing};
    /// 1 loops the song, 0 does not.
    static constexpr Stored<float> IsLoopSong{AudioManager::kLoopSongKey,
                                              {.initial = 1, .range = {0, 1}, .posts = EventID::OnLoopSong}};

    /// Rolls since the last rare module.
    static constexpr Stored<int> GetPitySystem{"PitySystem", {.range = NotBelow(0)}};
    static constexpr Setter SetPitySystem{GetPitySystem};
    /// The next module's serial number; the setter moves it on by one.
    static constexpr Stored<int> GetUniqueTechSystem{"UniqueTechSystem", {.range = NotBelow(0)}};
    static void SetUniqueTechSystem() { GetUniqueTechSystem.Add(1); }
    /// By kind and serial number.
    static constexpr Stored<int, TypeTech, int> GetLevelTech{"LevelTech", {.range = NotBelow(0)}};
    static constexpr Setter SetLevelTech{GetLevelTech};
};

}  // namespace redoubt
