#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Table.h"
#include "rules/common/BuyingType.h"
#include "state/ids/TypeAvatar.h"

namespace redoubt {

/// One portrait that the player can wear.
struct DataAvatar {
    bool IsUnlocked() const;

    TypeAvatar typeAvatar{};
    /// The name of its picture.
    std::string sprite;
    BuyingType buyingType{};
};

/// The catalogue of portraits.
class AvatarSource {
public:
    /// The game's catalogue, loaded on first use.
    static const AvatarSource& Shared();

    static constexpr std::string_view kTable = "data/avatars.json";

    explicit AvatarSource(const Table& table);

    const DataAvatar& Of(TypeAvatar type) const { return dataAvatars[static_cast<std::size_t>(type)]; }
    /// The player's portrait; the first when the stored number names none.
    const DataAvatar& Chosen() const;

    /// In the order of `TypeAvatar`.
    std::vector<DataAvatar> dataAvatars;
};

}  // namespace redoubt
