#pragma once

#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/common/UpgradableStat.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

// Ways to give the running game a stat of a chosen value, so that a test doesn't depend on the balance.

namespace redoubt {

/// A loaded record, open to change until the next restart.
template <class Record>
Record& Edit(const Record& record) {
    return const_cast<Record&>(record);
}

/// Opens the stat's cluster and flattens its curve; the step-ups from level 5 on still apply.
inline void FixStat(UpgraderID id, float value) {
    SO_UpgradeInforData& stat = Edit(GameActor::Cfg().upgraderCtrl.GetData(id));
    stat.property = {0, 0, value};
    GameDatas::UnlockClusterUpgrader(stat.upgraderCategory);
}

inline void FixLab(IdSubjectType id, float value) {
    Subject_SO& subject = Edit(GameActor::Cfg().labCtrl.LapManager().GetSingleSubjectById(id));
    subject.property = {0, 0, value};
    if (subject.buyingType == BuyingType::REWARD) GameDatas::UnlockClusterLabInfor(subject.labCategory);
}

/// A stat of a weapon or a bot.
inline void FixSheetStat(const UpgradableStat& stat, float value) {
    Edit(stat).curves.value = {0, 0, value};
}

/// Owned and equipped.
inline void FixCard(CardID id, float value) {
    for (float& stat : Edit(GameActor::Cfg().cardCtrl.GetCard(id)).stats) stat = value;
    GameDatas::UnlockCard(id);
    GameDatas::SetCardEquiped(id);
}

/// Owned and equipped.
inline void FixRelic(TypeRelic type, float percent) {
    Edit(GameActor::Cfg().relicsCtrl.manager.GetRelicData(type)).numberPercent = percent;
    GameDatas::RelicUnlock(type);
    GameDatas::SetRelicEquiped(type);
}

}  // namespace redoubt
