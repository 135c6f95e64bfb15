/*
 * Describes how facts about the ultimate weapons and the bots are saved: the storage name, the
 * first value, the permitted range and, for two of them, the event that goes with the entry. Reads
 * go through a Stored entry, and the setter after it is built from that same entry, so reading and
 * writing share one name and one range. Weapon entries are kept per UW_ID and bot entries per
 * TypeBot, while the slot count is a single number for the player. An entry has to stand above its
 * setter, whose initializer refers to it.
 */
#pragma once

#include "state/ids/TypeBot.h"
#include "state/ids/UW_ID.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The ultimate weapons and the bots: which are owned, and the level of each stat.
class WeaponKeys {
public:
    // Ownership is one flag per weapon and is separate from the slot count below: owning a weapon
    // does not open a slot, and opening a slot does not grant a weapon. No event is named here, so
    // code that shows ownership cannot wait for one from this entry.
    static constexpr Stored<bool, UW_ID> isUnlockUltimateWeapon{"IsUnlockUltimateWeapon"};
    static constexpr Setter SetUnlockUltimateWeapon{isUnlockUltimateWeapon};
    /// The number of open slots: one for each weapon at most.
    static constexpr int kWeapons = static_cast<int>(UW_ID::ANTI_FORCE) + 1;
    // Zero is within the range, so a player may have no slot open. The upper end follows from the
    // last weapon's number: if ANTI_FORCE were 8, kWeapons would be 9. A weapon added after
    // ANTI_FORCE therefore has to be named in kWeapons instead, or the limit stays too low.
    static constexpr Stored<int> IsUnlockSLotUltimateWeapon{
        "UnlockSLotUltimateWeapon", {.range = Between(0, kWeapons), .posts = EventID::OnUnlockSlotUW}};
    static constexpr Setter UnlockSLotUltimateWeapon{IsUnlockSLotUltimateWeapon};

    // Weapon levels count from 1, which is both the value before anything is saved and the lower
    // end of the range. The upper end is left to the loaded tables, so a longer table raises it
    // without a change here.
    static constexpr Stored<int, UW_ID> GetLevelUltimateQuantity{"GetLevelUltimateQuantity",
                                                                 {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateQuantity{GetLevelUltimateQuantity};
    static constexpr Stored<int, UW_ID> GetLevelUltimateDmgBonus{"GetLevelUltimateDmgBonus",
                                                                 {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateDmgBonus{GetLevelUltimateDmgBonus};
    // The text in quotes is what the save knows, and it need not match the member: this one has no
    // Get in front, while the quantity's has. Making the two agree would leave levels already
    // saved under the old name unread.
    static constexpr Stored<int, UW_ID> GetLevelUltimateDurationBonus{
        "LevelUltimateDurationBonus", {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateDurationBonus{GetLevelUltimateDurationBonus};
    static constexpr Stored<int, UW_ID> GetLevelUltimateSizeBonus{"LevelUltimateSizeBonus",
                                                                  {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateSizeBonus{GetLevelUltimateSizeBonus};
    static constexpr Stored<int, UW_ID> GetLevelUltimateSlowBonus{"LevelUltimateSlowBonus",
                                                                  {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateSlowBonus{GetLevelUltimateSlowBonus};
    static constexpr Stored<int, UW_ID> GetLevelUltimateCooldown{"GetLevelUltimateCooldown",
                                                                 {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateCooldown{GetLevelUltimateCooldown};
    static constexpr Stored<int, UW_ID> GetLevelUltimateChangeCost{"LevelUltimateChangeCost",
                                                                   {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateChangeCost{GetLevelUltimateChangeCost};
    static constexpr Stored<int, UW_ID> GetLevelUltimateDmgScale{"GetLevelUltimateDmgScale",
                                                                 {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateDmgScale{GetLevelUltimateDmgScale};
    static constexpr Stored<int, UW_ID> GetLevelUltimateAngle{"GetLevelUltimateAngle",
                                                              {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUltimateAngle{GetLevelUltimateAngle};

    // One flag per bot, with an event attached so that listeners can follow an unlock without
    // polling.
    static constexpr Stored<bool, TypeBot> IsBotChallengeUnlock{"BotChallengeUnlock",
                                                                {.posts = EventID::OnBotChallengeUnlock}};
    // The value is fixed at true, so callers name only the bot and cannot lock a challenge again
    // through this setter.
    static constexpr FixedSetter BotChallengeUnlock{IsBotChallengeUnlock, true};

    // Bot levels follow the same rule as weapon levels, starting at 1, but are kept per TypeBot.
    static constexpr Stored<int, TypeBot> GetLevelShockChangeBot{"LevelShockChangeBot",
                                                                 {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelShockChangeBot{GetLevelShockChangeBot};
    static constexpr Stored<int, TypeBot> GetLevelDamageBot{"LevelDamageBot",
                                                            {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelDamageBot{GetLevelDamageBot};
    static constexpr Stored<int, TypeBot> GetLevelBonusBot{"LevelBonusBot",
                                                           {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelBonusBot{GetLevelBonusBot};
    static constexpr Stored<int, TypeBot> GetLevelDamageReductionBot{
        "LevelDamageReductionBot", {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelDamageReductionBot{GetLevelDamageReductionBot};
    // This stored name and those of the range and duration below end in Quantity, which their
    // members do not. They have to stay as they are for saved levels to be found.
    static constexpr Stored<int, TypeBot> GetLevelCoolDownBot{"GetLevelCoolDownBotQuantity",
                                                              {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelCoolDownBot{GetLevelCoolDownBot};
    static constexpr Stored<int, TypeBot> GetLevelRangeBot{"GetLevelRangeBotQuantity",
                                                           {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelRangeBot{GetLevelRangeBot};
    static constexpr Stored<int, TypeBot> GetLevelDurationBot{"GetLevelDurationBotQuantity",
                                                              {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelDurationBot{GetLevelDurationBot};
};

}  // namespace redoubt
