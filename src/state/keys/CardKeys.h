#pragma once

#include "state/ids/CardID.h"
#include "state/keys/Stored.h"

namespace redoubt {

constexpr int kDrawsPerCardUnlockLevel = 30;
constexpr int kLastCardUnlockLevel = 7;

/// Raises the unlock level when the draws fill it, and answers the count that is left.
int CarryDrawsIntoUnlockLevel(int draws);

/// The cards, their slots, and the progress of the card draw.
class CardKeys {
public:
    static constexpr Stored<bool, CardID> IsUnlockCard{"IsUnlockCard",
                                                       {.posts = EventID::OnNewCardUnlock, .postsId = true}};
    static constexpr FixedSetter UnlockCard{IsUnlockCard, true};
    /// Counted from 0.
    static constexpr Stored<int, CardID> GetLevelCard{"CardLevel", {.range = UpToTheTable(0)}};
    static constexpr Setter UpgradeCard{GetLevelCard};
    /// Spare copies.
    static constexpr Stored<int, CardID> GetAmountCard{"CardAmount", {.range = UpToTheTable(0)}};
    static constexpr Setter SetAmountCard{GetAmountCard};

    /// The card's own number while it is equipped, else 0.
    static constexpr Stored<int, CardID> GetCardEquiped{"CardEquip", {.range = NotBelow(0)}};
    static bool IsCardEquiped(CardID id) { return GetCardEquiped(id) != 0; }
    static void SetCardEquiped(CardID id) { GetCardEquiped.Set(id, static_cast<int>(id)); }
    static void UnEquipedCard(CardID id) { GetCardEquiped.Delete(id); }
    static constexpr Stored<int> TotalCardEquip{"TotalCardEquip", {.range = NotBelow(0)}};

    static constexpr Stored<bool, int> IsUnlockSlotCard{"IsUnlockSlotCard",
                                                        {.posts = EventID::OnNewCardUnlock, .postsId = true}};
    static constexpr FixedSetter UnlockSlotCard{IsUnlockSlotCard, true};
    /// The extra slots that were paid for.
    static constexpr Stored<int> IndexSlotCardUnlockByGold{
        "IndexSlotCardUnlockByGold", {.range = NotBelow(0), .posts = EventID::OnRefreshUnlockSlotCard}};
    static constexpr Stored<int> IndexSlotCard{
        "IndexSlotCard", {.range = NotBelow(0), .posts = EventID::OnRefreshUnlockSlotCard}};

    /// Decides which cards the draw may give.
    static constexpr Stored<int> levelCardUnlock{
        "Key_levelCardUnlock",
        {.range = Between(0, kLastCardUnlockLevel), .posts = EventID::OnLevelUnlockCardChanged}};
    /// Draws toward the next `levelCardUnlock`: a full count raises it and starts again.
    static constexpr Stored<int> countSpinCard{
        "Key_countSpinCard",
        {.adjust = CarryDrawsIntoUnlockLevel, .range = Between(0, kDrawsPerCardUnlockLevel)}};
};

}  // namespace redoubt
