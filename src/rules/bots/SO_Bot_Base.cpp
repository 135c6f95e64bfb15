/*
 * Reads what all bots have in common from a table row: type, picture and the first three stats.
 * Each stat is tied to its own stored levels in GameDatas, under the bot's type. The derived kinds
 * add their own stats through AddBotStat afterwards.
 */
#include "rules/bots/SO_Bot_Base.h"

#include "state/GameDatas.h"

namespace redoubt {

SO_Bot_Base::SO_Bot_Base(const Table& row)
    : StatSheet(row["typeBot"].Text()),
      typeBot(row["typeBot"].Enum<TypeBot>()),
      iconUW(row["typeBot"].RequirePicture("bots/" + EnumName(typeBot))),
      duration(AddBotStat(row, "duration", "duration_bonus", "s", GameDatas::GetLevelDurationBot)),
      coolDown(AddBotStat(row, "coolDown", "cooldown", "s", GameDatas::GetLevelCoolDownBot)),
      range(AddBotStat(row, "range", "range_bonus", "", GameDatas::GetLevelRangeBot)) {}

bool SO_Bot_Base::isUnlock() const {
    return GameDatas::IsBotChallengeUnlock(typeBot);
}

const UpgradableStat& SO_Bot_Base::AddBotStat(const Table& row, std::string_view field,
                                              std::string_view textKey, std::string_view format,
                                              const Stored<int, TypeBot>& levels) {
    const Table costBadges = row["costBadges"];
    // Kind::Whole goes with the getters, which hand the values out as int.
    return AddStat(row, {field, textKey, format, UpgradableStat::Kind::Whole}, levels, typeBot, &costBadges);
}

}  // namespace redoubt
