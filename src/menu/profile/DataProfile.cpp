/*
 * Turns a profile entry's id into a translated title and a text for its value. Some values are
 * worked out from other game data, and ids without a case of their own are read from the stored
 * profile.
 */
#include "menu/profile/DataProfile.h"

#include <algorithm>

#include "framework/actors/GameActor.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// The first worlds, whose best waves count toward the record.
constexpr int kRecordWorlds = 5;

// Takes the best over the worlds, not their sum: 40, 25 and 0 give 40.
int HighestWave() {
    int highest = 0;
    for (int world = 0; world < kRecordWorlds; ++world) {
        highest = std::max(highest, GameDatas::GetHighestWaveInWorld(world));
    }
    return highest;
}

int SpareCards() {
    int copies = 0;
    for (const Card_SO* card : GameActor::Cfg().cardCtrl.so_CardManager.GetAllCard()) {
        copies += card->amountCard();
    }
    return copies;
}

std::int64_t CountOf(IDInfo id) {
    switch (id) {
        case IDInfo::HighestPlayCount: return HighestWave();
        // The highest world counts from 0, so a player still in the first one has 1 unlocked.
        case IDInfo::WorldUnlocked: return GameDatas::GetHighestWorld() + 1;
        case IDInfo::NumberofMonstersDefeated: return GameDatas::countEnemyDestroy();
        case IDInfo::NumberofUpgradesMade: return GameDatas::countUpgraderTime();
        case IDInfo::NumberofCardsReceived: return SpareCards();
        default: return GameDatas::GetDataProfile(id);
    }
}

}  // namespace

std::string DataProfile::title() const {
    return LanguageManager::GetText(EnumName(id));
}

std::string DataProfile::info() const {
    // Only the start date is written as a date; all other ids are numbers.
    return id == IDInfo::StartDate ? GameDatas::StartDate().Format("%d/%m/%Y") : std::to_string(CountOf(id));
}

}  // namespace redoubt
