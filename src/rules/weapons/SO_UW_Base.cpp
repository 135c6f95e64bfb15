/*
 * Builds the part that all ultimate weapons share, and reads and writes their unlocked state in
 * `GameDatas`, which is why unlocking can be const.
 */
#include "rules/weapons/SO_UW_Base.h"

#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr UpgradableStat::Definition kQuantity{"quantity", "quantity", "", UpgradableStat::Kind::Whole};

}  // namespace

// Members are initialised in the order of their declaration: `id` has to stay ahead of `iconUW`
// and `quantity`, which both use it.
SO_UW_Base::SO_UW_Base(const Table& row)
    : StatSheet(row["id"].Text()),
      id(row["id"].Enum<UW_ID>()),
      iconUW(row["id"].RequirePicture("weapons/" + EnumName(id))),
      quantity(AddStat(row, kQuantity, GameDatas::GetLevelUltimateQuantity, id)) {}

bool SO_UW_Base::isUnlock() const {
    return GameDatas::isUnlockUltimateWeapon(id);
}

void SO_UW_Base::UnlockThisUW() const {
    GameDatas::SetUnlockUltimateWeapon(id, true);
    // Sent after the state is stored, so that handlers already see the weapon as unlocked.
    EventDispatcher::PostEvent(EventID::OnUnlockUltimateWeapon, id);
}

}  // namespace redoubt
