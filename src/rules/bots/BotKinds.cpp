#include "rules/bots/BotKinds.h"

#include "state/GameDatas.h"

namespace redoubt {

SO_Bot_Bonus::SO_Bot_Bonus(const Table& row)
    : SO_Bot_Base(row), bonus(AddBotStat(row, "bonus", "bonus", "x", GameDatas::GetLevelBonusBot)) {}

// The damage bonus is the damage of one burn, a plain number as the bot's description gives it.
SO_Bot_Damage::SO_Bot_Damage(const Table& row)
    : SO_Bot_Base(row),
      damageBonus(AddBotStat(row, "damageBonus", "dmg_bonus", "", GameDatas::GetLevelDamageBot)),
      damageReduction(AddBotStat(row, "damageReduction", "damage_reduction", "%",
                                 GameDatas::GetLevelDamageReductionBot)) {}

SO_Bot_Shock::SO_Bot_Shock(const Table& row)
    : SO_Bot_Base(row),
      shockChange(AddBotStat(row, "shockChange", "shock_change", "%", GameDatas::GetLevelShockChangeBot)) {}

}  // namespace redoubt
