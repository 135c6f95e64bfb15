/*
 * Sells theme songs for badges. TabSongs creates one item per song in the shop table, SetUp joins
 * the offer's price with the song's own icon, actor and name, and Buy records the unlock and swaps
 * the button for the owned mark.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "framework/actors/GameActor.h"
#include "menu/events/shop/BadgePrice.h"
#include "menu/events/shop/EventShopTable.h"
#include "rules/songs/ThemeSongSO.h"
#include "state/GameDatas.h"

namespace redoubt {

/// A theme song for sale.
class ItemSongChallenge : public GameActor {
public:
    void SetUp(const EventShopTable::Song& offer) {
        const ThemeSongData& song = ThemeSongSO::Shared().themeSongDicts[offer.typeSong];
        typeSong = offer.typeSong;
        icon.SetPicture(song.icon);
        txtNameSong.SetText(song.actor + " - " + song.Name());
        price.SetPrice(offer.priceBadeges);
        ShowOwned();
    }

private:
    void Buy() {
        // An owned song stops here before Pay can take badges. The unlock is recorded before
        // ShowOwned, which reads it back.
        if (GameDatas::IsThemeSongUnlock(typeSong) || !price.Pay()) return;
        GameDatas::ThemeSongUnlock(typeSong);
        ShowOwned();
    }

    void ShowOwned() {
        btnBuy.node.SetActive(!GameDatas::IsThemeSongUnlock(typeSong));
        // Takes the opposite of what the line above has just set, so the two lines can't change
        // places.
        owned.SetActive(!btnBuy.node.IsActive());
    }

    Image& icon = Find<Image>("icon");
    Label& txtNameSong = Find<Label>("txtNameSong");
    Button& btnBuy = Bind("btnBuy", "Buy", &ItemSongChallenge::Buy);
    Node& owned = Find("owned");
    BadgePrice& price = Find<BadgePrice>("btnBuy");
    TypeSong typeSong = TypeSong::None;
};

/// The shop's section of theme songs.
class TabSongs : public GameActor {
    void OnCreate() override {
        for (const EventShopTable::Song& offer : EventShopTable::Shared().songs) {
            Layout::Instantiate<ItemSongChallenge>(item, node).SetUp(offer);
        }
    }

    const std::string item = Settings().Text("item");
};

REGISTER_COMPONENT(ItemSongChallenge);
REGISTER_COMPONENT(TabSongs);

}  // namespace redoubt
