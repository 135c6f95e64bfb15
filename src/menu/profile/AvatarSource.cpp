/*
 * Loads the catalogue of portraits and answers which are unlocked and which one is worn.
 */
#include "menu/profile/AvatarSource.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_TABLE(AvatarSource::kTable, AvatarSource);

bool DataAvatar::IsUnlocked() const {
    // A NoBuy portrait is open to everyone, even with no stored unlock.
    return GameDatas::IsUnlockAvatar(typeAvatar) || buyingType == BuyingType::NoBuy;
}

const AvatarSource& AvatarSource::Shared() {
    return TableReaders::Records<AvatarSource>(kTable);
}

AvatarSource::AvatarSource(const Table& table)
    : dataAvatars(table.Map([](const Table& row) {
          const auto type = row["typeAvatar"].Enum<TypeAvatar>();
          return DataAvatar{type, row["typeAvatar"].RequirePicture("avatars/" + EnumName(type)),
                            row["buyingType"].Enum<BuyingType>()};
      })) {
    // Of and Chosen use the enum's number as an index, so a missing, repeated or swapped row has
    // to be refused.
    table.Require(std::ranges::equal(dataAvatars, EnumValues<TypeAvatar>(), {}, &DataAvatar::typeAvatar),
                  "must list every avatar, in the order of TypeAvatar");
}

const DataAvatar& AvatarSource::Chosen() const {
    const int index = GameDatas::id_avatar();
    // With 10 portraits, -1 and 10 both give the first.
    return index >= 0 && index < std::ssize(dataAvatars) ? dataAvatars[index] : dataAvatars.front();
}

}  // namespace redoubt
