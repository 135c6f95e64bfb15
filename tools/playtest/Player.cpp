/*
 * Plays the game through taps alone and records in `moments_` when its milestones came. PlayDays
 * runs PlayUntil for each day. PlayUntil looks at the active scene again and again, and picks one
 * step: follow the tutorial, do chores and start a battle at home, fight, or find a way home. Time
 * moves only as the driver runs frames: the frame hook adds each to `played_`, the clock for days
 * and time limits, and samples progress, the tower and the save. Each chore starts and ends at
 * home, and looks its buttons up afresh, since a tap may change the screen.
 */
#include "playtest/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Failures.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeGame.h"
#include "menu/cards/CardElement.h"
#include "menu/lab/SubjectElementUI.h"
#include "menu/weapons/UW_PropertyElementUI.h"
#include "menu/workshop/UpgraderClusterUpgradeTab.h"
#include "playtest/FollowTutorial.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "rules/cards/Card_SO.h"
#include "state/GameDatas.h"
#include "widgets/upgrades/UpgradeRow.h"

namespace redoubt {
namespace {

constexpr double kDay = 24 * 3600;
/// How long a player looks at the battle between two decisions.
constexpr double kGlance = 1;
// In seconds of play, and checked between chores only: one that starts at second 119 still runs to
// its end.
constexpr double kLongestChores = 120;
// Places among the buttons that match "TabCtrlBottom/OnClickTab", passed to TapIf as its index.
constexpr int kHomeTab = 2, kWorkshopTab = 0, kCardsTab = 1, kLabTab = 3;
constexpr int kShopTabs = 4, kWorkshopTabs = 4;
// Upper limits for WaitUntil, in seconds; the wait ends sooner when its condition holds.
constexpr double kClosing = 1.5, kArriving = 3;
/// Long enough for a popup that came up by itself to answer.
constexpr double kReading = 0.5;
/// The buttons that close a popup or a panel on it.
constexpr std::string_view kWaysOut[] = {"CloseTab", "OnClickBtnClose", "OnClickClose", "btn_close", "Close"};

int BestWave(int world) {
    return GameDatas::GetHighestWaveInWorld(world);
}

// The index is the world counted from 0, so a highest world of 1 gives two entries. PlayDays
// relies on this: the size is the furthest world counted from 1, and the last entry is that
// world's best wave.
std::vector<int> BestWaves() {
    std::vector<int> waves;
    for (int world = 0; world <= GameDatas::GetHighestWorld(); ++world) waves.push_back(BestWave(world));
    return waves;
}

int Weapons() {
    return static_cast<int>(std::ranges::count_if(
        EnumValues<UW_ID>(), [](UW_ID id) { return GameDatas::isUnlockUltimateWeapon(id); }));
}

// BuyCards counts, reads and taps cards by their place among the matches of this one pattern, so
// the three must go on sharing it.
constexpr std::string_view kCardDetails = "parentCard/OnCLickShowInforCard";

/// What the shelf shows by lighting up the card's bar.
bool IsReadyToRaise(const Card_SO& card) {
    return !card.isMaxLevel() && card.amountCard() >= Card_SO::kCopiesPerLevel;
}

/// The upgrade row that holds a buy button, if it is one.
template <class Row>
Row* RowOf(Button* button) {
    // Null when the button sits in no such row. Callers use that to pass over strange buttons, and
    // BuyWorkshop to tell a cluster from a plain level.
    return button->node.GetInParents<Row>();
}

}  // namespace

Player::Player(GameDriver& game) : game_(game) {
    // Runs for each frame of the game, whichever method is waiting at the time. The clock goes up
    // before Note reads it, so a moment is stamped with the end of the frame it was seen in.
    game_.onFrame = [this] {
        played_ += GameDriver::kFrame;
        Note(played_);
        NoteSaving();
    };
    // No later frame may follow a quit, so the state of the save is looked at here once more.
    game_.onQuit = [this] { NoteSaving(); };
}

// The hooks hold `this`, and the driver outlives the player. Left in place, they would write to a
// destroyed object on the next frame.
Player::~Player() {
    game_.onFrame = {};
    game_.onQuit = {};
}

void Player::Say(std::string_view what) const {
    if (verbose) std::cerr << fmt::format("day {} {:6.1f} min: {}\n", day_, played_ / 60, what);
}

// Each moment is written once, while it is still empty, so later frames can't move it. What the
// save already holds at the start is stamped on the first frame. Worlds count from 0 here: a
// highest world of 1 means that world 2 is open.
void Player::Note(double now) {
    if (!moments_.cardsSeconds && GameDatas::IsUnlockFeatureCard()) moments_.cardsSeconds = now;
    if (!moments_.labSeconds && GameDatas::isUnlockLab()) moments_.labSeconds = now;
    if (!moments_.weaponDay && Weapons() > 0) moments_.weaponDay = day_;
    if (!moments_.world2Day && GameDatas::GetHighestWorld() >= 1) moments_.world2Day = day_;
    if (!moments_.world3Day && GameDatas::GetHighestWorld() >= 2) moments_.world3Day = day_;
    NoteTowerHealth();
}

// Measures how long the tower lasts once at half health or below. With a maximum of 100, health of
// 50 at second 60 starts the clock, 51 at second 65 clears it, 40 at second 70 starts it anew, and
// a fall at second 82 records 12. A tower that goes from above half to nothing within one frame
// records 0, because the clock is set before the fall is checked.
void Player::NoteTowerHealth() {
    const TowerCtrl* shown = Instances<TowerCtrl>::Current();
    if (!shown || Scenes::ActiveName() != "GamePlay") {
        halfHealthSince_.reset();
        hasFallen_ = false;
        return;
    }
    const Object_DataInformation& tower = shown->towerData;
    if (tower.hpCurrent() > tower.maxHP() / 2) {
        halfHealthSince_.reset();
    } else if (!halfHealthSince_) {
        halfHealthSince_ = Time::Now();
    }
    if (tower.isAlive()) {
        // A fallen tower stays down for many frames, and the flag lets only the first of them
        // record the fall. It clears when the tower lives again or the battle scene is left, so a
        // second fall counts too.
        hasFallen_ = false;
    } else if (!std::exchange(hasFallen_, true)) {
        moments_.halfHealthToFall.push_back(Time::Now() - *halfHealthSince_);
    }
}

// A save that can't be written is a fault too, however the game carries on: it tells the player so, and a
// game that is closed then loses what it could not write.
void Player::NoteSaving() {
    const bool isFailing = Storage::IsFailing();
    // Counts the change from working to failing, not the frames: a failure that lasts 300 frames
    // adds 1, and another adds 1 more only after saving has worked in between.
    if (isFailing && !isSaveFailing_) {
        std::cerr << "failure: the save can't be written\n";
        ++moments_.failures;
    }
    isSaveFailing_ = isFailing;
}

void Player::PlayDays(int days, double dayMinutes) {
    std::vector<int> before = BestWaves();
    // `day_` carries over between calls, so `days` is the number of the last day to play:
    // PlayDays(2) and then PlayDays(3) plays only day 3 in the second call.
    for (; day_ <= days; ++day_) {
        const double dayStart = played_;
        PlayUntil(dayStart + dayMinutes * 60);

        const std::vector<int> after = BestWaves();
        // A newly opened world counts as a rise in itself. From {40} to {40, 3}, no old entry has
        // grown, yet the day is marked as a new best, in world 2 at wave 3. The loop below
        // compares only the worlds that both lists have.
        bool rose = after.size() > before.size();
        for (std::size_t world = 0; world < before.size(); ++world)
            rose = rose || after[world] > before[world];
        moments_.newBestByDay.push_back(rose);
        moments_.worldByDay.push_back(static_cast<int>(after.size()));
        moments_.bestWaveByDay.push_back(after.back());
        before = after;
        Say(fmt::format("the day ends in world {} at best wave {}", after.size(), after.back()));

        // The player puts the game away, and comes back at the same time the next day.
        game_.Skip(kDay - (played_ - dayStart));
        game_.Restart();
    }
}

// The limit is looked at between steps, so a day may overrun it by the length of one step, and may
// end in the middle of a battle. The popup that offers to resume is then answered here or in
// StartBattle.
void Player::PlayUntil(double seconds) {
    while (played_ < seconds) {
        // A handler that throws is a fault of the game, which the figures must not hide.
        for (const std::string& failure : Failures::Take()) {
            // A fatal failure ends the whole run by an exception; any other is printed and
            // counted, and play goes on.
            if (Failures::AnyFatal()) throw std::runtime_error(failure);
            std::cerr << "failure: " << failure << '\n';
            ++moments_.failures;
        }
        // The tutorial comes before everything else. While it wants something, no chore or fight
        // step runs, as their taps could miss what it is waiting for.
        if (FollowTutorial(game_) != TutorialRequest::nothing) {
            game_.Wait(0.35);
            continue;
        }
        const std::string scene = Scenes::ActiveName();
        if (scene == "GamePlay") {
            FightStep();
        } else if (scene == "GameMenu" && IsAtHome(game_)) {
            DoChores();
            if (played_ < seconds) StartBattle();
        } else if (scene == "GameMenu") {
            // The home screen may still be on its way in.
            if (game_.WaitUntil([this] { return IsAtHome(game_); }, kArriving)) continue;
            // The known popups are answered by their own button, so that a round is resumed or a
            // reward claimed. FindHome, which might close them unanswered, is the last resort.
            if (!TapIf("PopupResumeGame/BtnResumeRound") && !TapIf("PopupClaimReward/BtnClaimNow") &&
                !TapIf("PopupDailyGift/BtnClaimNow"))
                FindHome("a popup at home");
        } else {
            game_.Wait(0.5);
        }
    }
}

bool Player::Shows(std::string_view pattern) {
    return !game_.Widgets(pattern).empty();
}

// True means that the tap was made, not that the game granted what the button offers, so callers
// that need to know compare the state before and after. A null or covered button gives false at
// once, with no game time passed: a loop that retries must wait by itself.
bool Player::TapIf(Button* button, double settle) {
    if (!button || !GameDriver::IsPressable(*button)) return false;
    game_.Tap(*button);
    game_.Wait(settle);
    return true;
}

// An index past the last match is simply false, which lets callers count upwards without knowing
// how many buttons there are.
bool Player::TapIf(std::string_view pattern, int index, double settle) {
    const std::vector<Button*> buttons = game_.Buttons(pattern);
    return index < std::ssize(buttons) && TapIf(buttons[index], settle);
}

void Player::Close(std::string_view popup) {
    // A panel may lie over the popup, so the nearest way out is taken until the popup has gone.
    for (int tries = 0; tries < 4 && Shows(popup); ++tries) {
        // Only ways out that lie inside this popup are tried, and any_of stops at the first that
        // takes a tap. When none does, more tries would change nothing, and FindHome takes over.
        const auto tapped = [&](std::string_view close) {
            return TapIf(std::string(popup) + "/" + std::string(close), 0, 0.6);
        };
        if (!std::ranges::any_of(kWaysOut, tapped)) break;
        game_.WaitUntil([&] { return !Shows(popup); }, kClosing);
    }
    if (Shows(popup)) {
        FindHome(popup);
    }
}

// At home ---------------------------------------------------------------------------------------------------

void Player::DoChores() {
    const double started = played_;
    for (const auto chore :
         {&Player::ClaimIdleReward, &Player::ClaimGift, &Player::ClaimQuests, &Player::ClaimTasks,
          &Player::ClaimMilestones, &Player::ClaimEventMissions, &Player::BuyWeapons, &Player::BuyCards,
          &Player::Research, &Player::BuyWorkshop}) {
        if (played_ - started > kLongestChores) break;
        (this->*chore)();
        // A claim may start a lesson, or open a popup of its own.
        while (FollowTutorial(game_) != TutorialRequest::nothing) game_.Wait(0.35);
        // The next chore looks for its button on the home page, so a chore that ended elsewhere is
        // brought back first.
        if (!IsAtHome(game_)) FindHome("a chore");
    }
}

// Throws when no way leads home: every later step would start from an unknown screen, so the run
// ends here.
void Player::FindHome(std::string_view from) {
    Say(fmt::format("finds its way home from {}", from));
    if (!GoHome(game_)) throw std::runtime_error("no way leads home from " + std::string(from));
}

void Player::ClaimIdleReward() {
    if (!TapIf("RewardTimeHome/OnClickBtnClaim")) return;
    if (TapIf("PopupClaimReward/BtnClaimNow", 0, 1)) Say("claims the idle reward");
    if (Shows("PopupClaimReward")) Close("PopupClaimReward");
}

void Player::ClaimGift() {
    if (!GameDatas::isUnlockDailyGift() || !TapIf("BtnDailyReward", 0, 0.8)) return;
    if (TapIf("PopupDailyGift/BtnClaimNow", 0, 1)) Say("claims the daily gift");
    if (Shows("PopupDailyGift")) Close("PopupDailyGift");
}

void Player::ClaimQuests() {
    if (!TapIf("BtnDailyQuest", 0, 0.8)) return;
    int claims = 0;
    // Taps the first match each time, counting on a claimed quest to drop out of the matches. The
    // limit of 10 ends the loop if one does not. ClaimTasks and ClaimEventMissions work the same
    // way.
    for (; claims < 10 && TapIf("ObjClaim"); ++claims) Say("claims a daily quest");
    // Only a claim brings a chest of the points track nearer. A tap on one shows for a while what is inside.
    if (claims > 0) {
        for (int index = 0; index < 8; ++index) TapIf("WeekendQuestElement", index, 0.3);
        game_.WaitUntil([this] { return !Shows("WeekendQuestElement/objInfor"); }, kClosing * 4);
    }
    Close("PopupBeginerQuest");
}

void Player::ClaimTasks() {
    if (!TapIf("BtnQuestsReward", 0, 0.8)) return;
    for (int claims = 0; claims < 20 && TapIf("BQElement/OnClickBtnClaim"); ++claims)
        Say("claims a beginner task");
    for (int claims = 0; claims < 5 && TapIf("BeginnerQuestElement/OnClaim"); ++claims) {
        Say("claims a beginner milestone");
    }
    Close("PopupQuestReward");
}

void Player::ClaimMilestones() {
    if (!TapIf("BtnMileStones", 0, 0.8)) return;
    // Claiming all pays only the tracks that have been on show, so each world's is paged to in turn.
    for (int tier = 0; tier <= GameDatas::GetHighestWorld(); ++tier) {
        if (TapIf("OnClaimAllReward", 0, 1.5))
            Say(fmt::format("claims the milestones of world {}", tier + 1));
        if (!Shows("PopupMileStones")) return;  // The lab takes over.
        if (!TapIf("NextTabTier", 0, 0.4)) break;
    }
    if (Shows("PopupMileStones")) Close("PopupMileStones");
}

void Player::ClaimEventMissions() {
    if (!TapIf("BtnEvent", 0, 1)) return;
    for (int claims = 0; claims < 20 && TapIf("ItemMissionChallenge/Claim"); ++claims)
        Say("claims an event mission");
    Close("PopupEvent");
}

void Player::BuyWeapons() {
    if (GameDatas::PowerStone() <= 0 || !TapIf("BtnUltimateWeapon", 0, 0.8)) return;
    const int owned = Weapons();
    if (!Shows("UnlockUWElement/btnUnBuy") && TapIf("UnlockUWElement/OnBuy", 0, 0.6)) {
        // Either tap may find nothing, and neither result is checked. Whether the weapon was
        // bought is read from the number of weapons owned.
        TapIf("OnShowInforUW", 0, 0.6);
        TapIf("tabUltimateInfor/OnBuy", 0, 0.8);
        if (Weapons() > owned) Say("unlocks an ultimate weapon");
    }
    // One level at a time, the cheapest first, while the stones last.
    for (int bought = 0; bought < 100; ++bought) {
        // Searched anew for each level, because a purchase changes both prices and stones. With 20
        // stones and prices of 30, 12 and 12, the 30 is passed over and the first 12 wins, as a
        // tie keeps the earlier row. A null result makes TapIf false and ends the loop.
        Button* cheapest = nullptr;
        int lowest = 0;
        for (Button* button : game_.Buttons("UW_PropertyElementUI/BtnBuy")) {
            const auto* row = RowOf<UW_PropertyElementUI>(button);
            if (!row || row->IsMaxLevel() || row->Price() > GameDatas::PowerStone()) continue;
            if (!GameDriver::IsPressable(*button)) continue;
            if (!cheapest || row->Price() < lowest) cheapest = button, lowest = row->Price();
        }
        if (!TapIf(cheapest, 0.3)) break;
        Say("raises a weapon");
    }
    Close("PopupUltimateWeapon");
}

void Player::BuyCards() {
    if (!GameDatas::IsUnlockFeatureCard()) return;
    if (!TapIf("TabCtrlBottom/OnClickTab", kCardsTab, 0.8)) return;
    // Fills the open slots with the cards on the shelf, in their order.
    for (int card = 0; card < 20; ++card) {
        const std::vector<Button*> cards = game_.Buttons("OnCLickEquipCard");
        if (card >= std::ssize(cards)) break;
        const auto equipped = game_.Widgets("CardSlotCellView/iconCard").size();
        TapIf(cards[card], 0.3);
        // The tap toggles: on a card already in a slot it takes the card out. Fewer icons than
        // before show that this happened, and a second tap puts the card back.
        if (game_.Widgets("CardSlotCellView/iconCard").size() < equipped) TapIf(cards[card], 0.3);
    }
    // Raises, for gems, each card whose bar of copies is full.
    for (std::size_t card = 0; card < game_.Buttons(kCardDetails).size(); ++card) {
        const auto* shown = RowOf<CardElement>(game_.Buttons(kCardDetails)[card]);
        if (!shown || !IsReadyToRaise(shown->Card()) || !TapIf(kCardDetails, static_cast<int>(card), 0.6))
            continue;
        while (IsReadyToRaise(shown->Card())) {
            const int level = shown->Card().currentlevel();
            // An unchanged level means the raise was refused, for want of gems for instance.
            // Without this check the loop would tap forever, since the copies still suffice.
            if (!TapIf("BtnUpgradeUsingResource", 0, 0.5) || shown->Card().currentlevel() == level) break;
            Say("raises a card");
        }
        Close("PopupCardInfo");
    }
    // What gems are left go to a draw.
    if (TapIf("OnClickNewCard", 0, 0.8)) {
        if (TapIf("OnClickbtnRollX1", 0, 3)) Say("draws a card");
        TapIf("obj_newCard/OnClickBtnClose", 0, 0.5);
        TapIf("PopupCardNew/OnClickClose", 0, 0.5);
    }
    TapIf("TabCtrlBottom/OnClickTab", kHomeTab, 0.8);
}

void Player::Research() {
    if (!GameDatas::isUnlockLab() || !TapIf("TabCtrlBottom/OnClickTab", kLabTab, 0.8)) return;
    // Each pass opens the first free slot and fills it with the cheapest subject that the gold
    // covers. If none is affordable, the list stays open, and is closed after the loop.
    for (int slot = 0; slot < 5 && TapIf("obj_BgOffline", 0, 0.8); ++slot) {
        SubjectElementUI* cheapest = nullptr;
        for (Button* button : game_.Buttons("OnClickUpgrade")) {
            auto* row = RowOf<SubjectElementUI>(button);
            if (!row || !GameDriver::IsPressable(*button) || row->Price() > GameDatas::Gold()) continue;
            if (!cheapest || row->Price() < cheapest->Price()) cheapest = row;
        }
        if (!cheapest) break;
        TapIf(&cheapest->obj_Buy, 0.6);
        Say("starts a research");
    }
    if (Shows("subjectManager")) TapIf("subjectManager/Close", 0, 0.5);
    TapIf("TabCtrlBottom/OnClickTab", kHomeTab, 0.8);
}

void Player::BuyWorkshop() {
    if (!TapIf("TabCtrlBottom/OnClickTab", kWorkshopTab, 0.8)) return;
    const float gold = GameDatas::Gold();
    int levels = 0, clusters = 0;
    // The cheapest thing on each tab, again and again, while the gold lasts.
    for (int pass = 0; pass < 2; ++pass) {
        for (int tab = 0; tab < kWorkshopTabs; ++tab) {
            TapIf("InformationFactory/ChangeTab", tab, 0.3);
            // Cheapest holds within one tab: a tab is bought from until nothing on it is
            // affordable, and only then comes the next. With 100 gold and rows at 60 and 50, the
            // 50 goes first, and the 60 is then out of reach.
            for (int bought = 0; bought < 300; ++bought) {
                Button* cheapest = nullptr;
                int lowest = 0;
                const auto consider = [&](Button* button, int price) {
                    if (price > GameDatas::Gold() || !GameDriver::IsPressable(*button)) return;
                    if (!cheapest || price < lowest) cheapest = button, lowest = price;
                };
                for (Button* button : game_.Buttons("UpgraderFactoryElement/OnclickBtnBuy")) {
                    const auto* row = RowOf<UpgradeRow>(button);
                    if (row && !row->IsMaxed()) consider(button, row->Price());
                }
                for (Button* button : game_.Buttons("UpgraderClusterUpgradeTab/OnClickBuy")) {
                    if (const auto* offer = RowOf<UpgraderClusterUpgradeTab>(button))
                        consider(button, offer->Price());
                }
                if (!cheapest) break;
                // Asked before the tap, as a purchase may rebuild the rows and leave the pointer
                // stale. A cluster also gets a longer pause to settle.
                const bool isCluster = RowOf<UpgraderClusterUpgradeTab>(cheapest) != nullptr;
                if (!TapIf(cheapest, isCluster ? 0.6 : 0.05)) break;
                ++(isCluster ? clusters : levels);
            }
        }
    }
    if (levels + clusters > 0) {
        Say(fmt::format("buys {} levels and {} clusters in the workshop for {:.0f} gold", levels, clusters,
                        gold - GameDatas::Gold()));
    }
    TapIf("TabCtrlBottom/OnClickTab", kHomeTab, 0.8);
}

void Player::StartBattle() {
    if (!TapIf("BtnPlayGame", 0, 1)) return;
    TapIf("PopupResumeGame/BtnResumeRound", 0, 1);
    // The clock starts once the battle scene is up, so loading is not counted. If it doesn't come
    // within 10 seconds, PlayUntil decides anew from whatever scene is active.
    if (!game_.WaitUntil([] { return Scenes::ActiveName() == "GamePlay"; }, 10)) return;
    battleStarted_ = played_;
    Say("starts a battle");
}

// In battle
// ---------------------------------------------------------------------------------------------------

void Player::FightStep() {
    // The first battle may begin without StartBattle, so its start is taken from the first step
    // seen in it.
    if (!firstBattleDone_ && !inFirstBattle_) {
        inFirstBattle_ = true;
        battleStarted_ = played_;
    }
    if (Shows("PopupRevive")) {
        // A popup not yet ready refuses the tap, and a refused tap takes no time. The wait lets
        // the game run on until it answers.
        if (!TapIf("PopupRevive/OnClickClose", 0, 1)) game_.Wait(kReading);
        return;
    }
    if (Shows("PopupEndGame")) {
        const GamePlayManager* battle = GamePlayManager::instance();
        const int wave = battle ? battle->wavePlaying : 0;
        if (inFirstBattle_ && !firstBattleDone_) {
            firstBattleDone_ = true;
            moments_.firstBattleWave = wave;
            moments_.firstBattleSeconds = played_ - battleStarted_;
        }
        // The exchange also sets the count of levels back to 0 for the next battle.
        Say(fmt::format("the battle ends at wave {} after {:.1f} min, with {} levels bought in it", wave,
                        (played_ - battleStarted_) / 60, std::exchange(battleLevels_, 0)));
        // It came up by itself, and takes a moment before it answers.
        game_.WaitUntil([this] { return game_.CanTap("PopupEndGame/OnClickBtnClaim"); }, kArriving);
        TapIf("PopupEndGame/OnClickBtnClaim", 0, 1);
        TapIf("PopupEndGame/OnClickX1", 0, 1);
        game_.WaitUntil([] { return Scenes::ActiveName() == "GameMenu"; }, 10);
        return;
    }
    if (TapIf("PopupUnlockNewWorld/BtnContinue", 0, 0.5)) return;
    SpeedUp();
    BuyInBattle();
    game_.Wait(kGlance);
}

void Player::SpeedUp() {
    // One tap per step at most; the speed is read again on the next step, until it reaches the
    // maximum.
    if (!GameDatas::IsFirstTimeGoHome() && TimeGame::TimeGameplay() < GameDatas::timeGameMax()) {
        TapIf("BtnSpeed", 0, 0.05);
    }
}

void Player::BuyInBattle() {
    const GamePlayManager* battle = GamePlayManager::instance();
    if (!battle) return;
    // Moves on one tab per step, in the order 1, 2, 3, 0, so each is visited every fourth step. Up
    // to 20 purchases at 0.02 seconds, after 0.05 for the tab, add at most 0.45 seconds of
    // settling to a step.
    shopTab_ = (shopTab_ + 1) % kShopTabs;
    TapIf("OnClickBtnTab", shopTab_, 0.05);
    for (int bought = 0; bought < 20; ++bought) {
        UpgradeRow* cheapest = nullptr;
        for (Button* button : game_.Buttons("UpgraderElementUI/OnclickBtnBuy")) {
            auto* row = RowOf<UpgradeRow>(button);
            if (!row || row->IsMaxed() || row->Price() > battle->SliverInGame()) continue;
            if (!GameDriver::IsPressable(*button)) continue;
            if (!cheapest || row->Price() < cheapest->Price()) cheapest = row;
        }
        if (!cheapest || !TapIf(&cheapest->btnUpgrader, 0.02)) break;
        ++battleLevels_;
    }
}

}  // namespace redoubt
