/*
 * Holds the player's profile as stored values, read afresh on each call. Statistics sit in one
 * private float family: reads are clamped to its range, writes pass through a setter that cuts off
 * negatives, and callers get whole numbers back.
 */
#pragma once

#include <cstdint>

#include "state/ids/IDInfo.h"
#include "state/ids/TypeAvatar.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The player's name, portrait and statistics.
class ProfileKeys {
public:
    static constexpr const char* kDefaultName = "playerid_1";
    static constexpr Stored<PlainText> user_name{"Key_user_name",
                                                 {.initial = kDefaultName, .posts = EventID::OnChangedName}};
    // A player who types the default name still counts as not having chosen one.
    static bool HasChosenName() { return user_name() != kDefaultName; }
    static const std::string& userID();

    /// The number of a `TypeAvatar`.
    static constexpr Stored<int> id_avatar{
        "Key_id_avatar",
        {.range = Between(0, static_cast<int>(TypeAvatar::AVATAR_PLASMA_BARRAGER)),
         .posts = EventID::OnChangedAvatar}};
    // The trailing space is part of the stored key; without it, existing unlocks would no longer
    // be found.
    static constexpr Stored<bool, TypeAvatar> IsUnlockAvatar{"IsUnlockAvatar "};
    static constexpr FixedSetter UnlockAvatar{IsUnlockAvatar, true};

    /// The first-play date, which the first read records.
    static DateTime StartDate();
    /// Start hook: records the first-play date.
    static void SetStartDate();

    static std::int64_t GetDataProfile(IDInfo id) { return ToInt<std::int64_t>(Statistic(id)); }
    // NaN fails the comparison too, so it is stored as 0.
    static void SetDataProfile(IDInfo id, float value) { Statistic.Set(id, value > 0 ? value : 0); }
    static void AddDataProfile(IDInfo id, float amount) { SetDataProfile(id, GetDataProfile(id) + amount); }

private:
    static constexpr Stored<JsonDate> FirstPlayDate{"StartDate"};
    static constexpr Stored<float, IDInfo> Statistic{"DataProfile", {.range = kAmount}};
};

}  // namespace redoubt
