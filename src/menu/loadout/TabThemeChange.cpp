/*
 * Builds the song items and lets one preview play at a time, with previewed_ naming it or null.
 * StopPreview only silences the item, while ResumeMusic posts the song change event, which brings
 * StopPreview about through the listener set in OnCreate.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "menu/loadout/ItemMusicChange.h"

namespace redoubt {

/// The page of theme songs. One song is heard at a time: a preview takes the place of the menu's music.
class TabThemeChange : public GameActor {
    void OnCreate() override {
        for (const TypeSong type : EnumValues<TypeSong>()) {
            const ThemeSongData* song = ThemeSongSO::Shared().GetThemeSong(type);
            // A type without song data gets no item.
            if (!song) continue;
            auto& item = Layout::Instantiate<ItemMusicChange>("loadout/ItemMusicChange", node);
            item.SetUp(type, *song);
            item.OnSelected.Connect(*this, [this] { Refresh(); });
            item.onPreviewPressed.Connect(*this, [this, &item] { TogglePreview(item); });
            itemMusicChanges.push_back(&item);
        }
        // Both start the menu's music again.
        EventDispatcher::AddEvent(EventID::OnChangeSongTheme, this, &TabThemeChange::StopPreview);
        EventDispatcher::AddEvent(EventID::OnLoopSong, this, &TabThemeChange::StopPreview);
    }

    void OnEnable() override { Refresh(); }

    void OnDisable() override {
        // Without a preview no event is posted, so leaving the page does not disturb the music.
        if (previewed_) ResumeMusic();
    }

    void Refresh() {
        for (ItemMusicChange* item : itemMusicChanges) item->Refresh();
    }

    void TogglePreview(ItemMusicChange& item) {
        if (previewed_ == &item) return ResumeMusic();
        // Going from one song straight to another posts no event, so the menu's music does not
        // start in between.
        StopPreview();
        AudioManager::PlayMusicStatic(nullptr);
        previewed_ = &item;
        item.SetPreviewing(true);
    }

    void StopPreview() {
        // Clears previewed_ before the item stops, and does nothing when no preview is on.
        if (previewed_) std::exchange(previewed_, nullptr)->SetPreviewing(false);
    }

    static void ResumeMusic() { EventDispatcher::PostEvent(EventID::OnChangeSongTheme); }

    std::vector<ItemMusicChange*> itemMusicChanges;
    ItemMusicChange* previewed_ = nullptr;
};

REGISTER_COMPONENT(TabThemeChange);

}  // namespace redoubt
