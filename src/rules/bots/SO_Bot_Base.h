/*
 * Offers a bot's shared stats as level, current value, value at a given level and an upgrade. The
 * methods only forward to stats that the constructor has set up from the table. Upgrades are const
 * because they go through references to const stats and change no member of the bot.
 */
#pragma once

#include <string>

#include "rules/common/StatSheet.h"
#include "state/ids/TypeBot.h"

namespace redoubt {

/// One bot. Its stats are whole numbers and begin with duration, cooldown and range; one curve of badges
/// prices them all.
class SO_Bot_Base : public StatSheet {
public:
    bool isUnlock() const;

    int levelDuration() const { return duration.Level(); }
    int GetCurrentDuration() const { return duration.CurrentWhole(); }
    // Takes the level from the caller, so a screen can also show one that the player has not
    // reached.
    int GetDuration(int level) const { return ToInt(duration.At(level)); }
    void UpgradeDuration() const { duration.Upgrade(); }

    int levelCoolDown() const { return coolDown.Level(); }
    int GetCurrentCoolDown() const { return coolDown.CurrentWhole(); }
    int GetCoolDown(int level) const { return ToInt(coolDown.At(level)); }
    void UpgradeCoolDown() const { coolDown.Upgrade(); }

    int levelRange() const { return range.Level(); }
    int GetCurrentRange() const { return range.CurrentWhole(); }
    int GetRange(int level) const { return ToInt(range.At(level)); }
    void UpgradeRange() const { range.Upgrade(); }

    // Must stay above iconUW and the stats: members are initialised in this order, and their
    // initialisers read it.
    const TypeBot typeBot;
    const std::string iconUW;
    const UpgradableStat& duration;
    const UpgradableStat& coolDown;
    const UpgradableStat& range;

protected:
    explicit SO_Bot_Base(const Table& row);

    // Callers keep the result for the bot's whole life, so a stat must stay where it is when
    // others are added.
    const UpgradableStat& AddBotStat(const Table& row, std::string_view field, std::string_view textKey,
                                     std::string_view format, const Stored<int, TypeBot>& levels);
};

}  // namespace redoubt
