/*
 * Writes progress straight into the game's state, so that a run can begin without the tutorial or
 * far along. MakeRich starts the game, opens features, sets the balances, and then hands one Share
 * to each grower in turn. The growers read the rule tables, take the first part of each list, and
 * raise what they took to the same part of its highest level. They therefore need the tables that
 * Start loads.
 */
#include "playtest/Saves.h"

#include "menu/cards/CardShopTable.h"
#include "menu/events/shop/EventShopTable.h"
#include "menu/lab/LabPageTable.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "menu/profile/AvatarSource.h"
#include "menu/tech/TechDraw.h"
#include "playtest/GameDriver.h"
#include "rules/ConfigManager.h"
#include "rules/bots/BotCtrl.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt::Saves {
namespace {

constexpr float kGold = 5e7, kOtherMoney = 2e5, kTickets = 20;
constexpr int kMostModules = 30;

/// How far along the way to everything a save is.
struct Share {
    // Expected from 0 to 1. Above 1, First would lengthen a list with empty items, null pointers
    // among them.
    float share;

    // Rounds up, so any share above 0 gives at least one of a list that isn't empty: 0.25 of 30 is
    // 7.5 and gives 8. A share of 0 gives none.
    int Of(int most) const { return ToInt(std::ceil(share * static_cast<float>(most))); }
    // Never below 1, even for a share of 0: what is owned has at least its first level.
    int Level(int highest) const { return std::max(Of(highest), 1); }
    template <class Item>
    std::vector<Item> First(std::vector<Item> items) const {
        // The list came by value, so cutting it short leaves the game's own table whole.
        items.resize(Of(static_cast<int>(items.size())));
        return items;
    }
};

void OpenFeatures() {
    for (const auto* feature :
         {&GameDatas::isUnlockRanking, &GameDatas::isUnlockLuckyDraw, &GameDatas::isUnlockDailyGift,
          &GameDatas::isUnlockLab, &GameDatas::IsUnlockFeatureArena, &GameDatas::IsUnlockFeatureCard}) {
        feature->Set(true);
    }
}

void FillPurse() {
    GameDatas::Gold.Set(kGold);
    GameDatas::Tourament.Set(kTickets);
    for (const auto* balance :
         {&GameDatas::Gem, &GameDatas::PowerStone, &GameDatas::Badges, &GameDatas::ArmorSphere,
          &GameDatas::PowerSphere, &GameDatas::EngineSphere, &GameDatas::CryogenicSphere}) {
        balance->Set(kOtherMoney);
    }
}

void ConquerWorlds(Share share) {
    for (const SO_Milestone& track : share.First(SO_MileStoneManager::Shared().milestones)) {
        const int world = static_cast<int>(track.typeWorld);
        GameDatas::SetHighestWorld(world);
        // The wave of the track's last reward becomes the world's best, so each track must have at
        // least one reward.
        GameDatas::SetHighestWaveInWorld(world, track.milestonesReward.back().wave);
    }
}

void BuildWorkshop(Share share) {
    const UpgradeInforCtrl& workshop = GameActor::Cfg().upgraderCtrl;
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        const SO_UpgradeData& tab = workshop.UpgradeManager().GetUpgradeDataByKey(group);
        // The share counts twice: at 0.5, a tab of 4 clusters opens 2, and a stat in them with a
        // maximum of 100 goes to 50. Research and CollectCards do likewise.
        for (const ClusterUpgradeInfor& cluster : share.First(tab.upgradeDatas)) {
            GameDatas::UnlockClusterUpgrader(cluster.upgraderCategory);
            if (cluster.levelUnlock > 0)
                GameDatas::SetLevelUpgraderGroupTower(group, cluster.levelUnlock + 1);
            for (const SO_UpgradeInforData* stat : cluster.upgradeInforDatas) {
                GameDatas::SetLevelUpgraderInforTower(stat->upgraderID, share.Level(stat->maxLevel));
            }
        }
    }
}

void Research(Share share) {
    for (const Subject_SO* subject : share.First(GameActor::Cfg().labCtrl.LapManager().GetAllSubject())) {
        GameDatas::UnlockClusterLabInfor(subject->labCategory);
        GameDatas::SetLevelSubjectLab(subject->id, share.Level(subject->levelMax));
    }
    // The first slot is open from the start.
    GameDatas::CountSlotLabUnlock.Set(
        share.Level(static_cast<int>(LabPageTable::Get().costUnlockSlot.size())));
}

/// None is equipped: which to take into battle is the caller's choice.
void CollectCards(Share share) {
    // Slots are bought in order, and the first one is free.
    const int slots = share.Level(static_cast<int>(CardShopTable::Get().slotPrices.size()));
    for (int slot = 0; slot < slots; ++slot) GameDatas::UnlockSlotCard(slot);
    // Holds the index of the last open slot, not a count: 3 slots are 0, 1 and 2, so this is 2.
    GameDatas::IndexSlotCardUnlockByGold.Set(slots - 1);
    GameDatas::levelCardUnlock.Set(share.Of(kLastCardUnlockLevel));
    for (const Card_SO* card : share.First(GameActor::Cfg().cardCtrl.so_CardManager.GetAllCard())) {
        GameDatas::UnlockCard(card->id);
        GameDatas::UpgradeCard(card->id, share.Level(static_cast<int>(card->stats.size())) - 1);
        // Exactly the copies that one raise asks for, so a card below its top level can be raised
        // at once.
        card->SetAmountCard(Card_SO::kCopiesPerLevel);
    }
}

// Climbs by the sheet's own upgrade actions, one level per call: from 1 to a wanted 4 takes three
// calls. A stat already there or higher is left alone.
void Upgrade(const StatSheet& sheet, Share share) {
    const auto upgrades = sheet.GetActionUpgrade();
    for (const int stat : sheet.OfferedStats()) {
        const int wanted = share.Level(sheet.LevelMax()[stat]);
        for (int level = sheet.Level()[stat]; level < wanted; ++level) upgrades[stat]();
    }
}

void Arm(Share share) {
    for (const SO_UW_Base* weapon : share.First(GameActor::Cfg().UWCtrl.datas.ultimateWeapons)) {
        GameDatas::SetUnlockUltimateWeapon(weapon->id, true);
        GameDatas::IsUnlockSLotUltimateWeapon.Add(1);
        Upgrade(*weapon, share);
    }
    for (const SO_Bot_Base* bot : share.First(GameActor::Cfg().botCtrl.datas.bots.All())) {
        GameDatas::BotChallengeUnlock(bot->typeBot);
        Upgrade(*bot, share);
    }
}

void GatherLoadout(Share share) {
    for (const RelicData* relic : share.First(GameActor::Cfg().relicsCtrl.manager.relicDicts.All())) {
        GameDatas::RelicUnlock(relic->typeRelic);
        // Relics are equipped in list order until the slots are full; the rest are only owned.
        if (!GameDatas::IsMaxSlotRelic()) GameDatas::SetRelicEquiped(relic->typeRelic);
    }
    for (int modules = share.Of(kMostModules); modules > 0; --modules) TechDraw::Roll();
    for (const EventShopTable::Song& song : share.First(EventShopTable::Shared().songs)) {
        GameDatas::ThemeSongUnlock(song.typeSong);
    }
    for (const DataAvatar& avatar : share.First(AvatarSource::Shared().dataAvatars)) {
        GameDatas::UnlockAvatar(avatar.typeAvatar);
    }
}

}  // namespace

void SkipTutorial() {
    // The flag set below doubles as a mark that this has run, so a second call leaves the save
    // untouched.
    if (GameDatas::IsResetData()) return;
    // The defaults go in before the flags, so that the flags have the last word.
    GameDatas::DefaultFirstInGame();
    for (const auto* done : {&GameDatas::IsFirstInGame, &GameDatas::IsResetData, &GameDatas::IsTut_0_Upgrade,
                             &GameDatas::isTutBuildPhase2, &GameDatas::isTutLab, &GameDatas::isTutSpeed}) {
        done->Set(true);
    }
    for (const auto* due :
         {&GameDatas::IsFirstTimeGoHome, &GameDatas::IsTut_Play, &GameDatas::IsTut_PlayDemo}) {
        due->Set(false);
    }
}

void MakeRich(GameDriver& game, float share) {
    // Comes before Start, so that the first scene already finds the tutorial done.
    SkipTutorial();
    game.Start();  // The tables load with the first scene.
    OpenFeatures();
    FillPurse();
    for (const auto grow : {ConquerWorlds, BuildWorkshop, Research, CollectCards, Arm, GatherLoadout}) {
        grow({share});
    }
}

}  // namespace redoubt::Saves
