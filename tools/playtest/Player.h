#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace redoubt {

class Button;
class GameDriver;

/// When the moments of a player's first days came, in seconds of play and in days (the first is day 1).
struct Moments {
    int firstBattleWave = 0;
    double firstBattleSeconds = 0;
    std::optional<double> cardsSeconds, labSeconds;
    std::optional<int> weaponDay, world2Day, world3Day;
    /// At the end of each day played: the furthest world (from 1) and its best wave, and whether the best
    /// wave of any world rose that day.
    std::vector<int> worldByDay, bestWaveByDay;
    std::vector<bool> newBestByDay;
    /// For each battle that ended in the tower's fall, in order: the seconds of battle time from the last
    /// moment its health dropped to half to the fall.
    std::vector<double> halfHealthToFall;
    /// Handlers and routines that threw, and times that the save couldn't be written.
    int failures = 0;
};

/// Plays the game by taps as a keen newcomer would: follows the tutorial, claims what is offered, buys the
/// cheapest upgrades it can afford, fights at the highest speed, and leaves the free spins and the videos
/// alone.
class Player {
public:
    explicit Player(GameDriver& game);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Plays that many days of `dayMinutes` each, from whatever the save holds.
    void PlayDays(int days, double dayMinutes);
    const Moments& Seen() const { return moments_; }

    /// Says what happens, as it happens, on standard error.
    bool verbose = false;

private:
    void PlayUntil(double seconds);
    void Note(double now);
    void NoteTowerHealth();
    void NoteSaving();
    void Say(std::string_view what) const;

    // At home.
    void DoChores();
    void ClaimIdleReward();
    void ClaimGift();
    void ClaimQuests();
    void ClaimTasks();
    void ClaimMilestones();
    void ClaimEventMissions();
    void Research();
    void BuyWorkshop();
    void BuyWeapons();
    void BuyCards();
    void StartBattle();

    // In battle.
    void FightStep();
    void BuyInBattle();
    void SpeedUp();

    /// Taps a button that a finger could reach now; false when there is none.
    bool TapIf(std::string_view pattern, int index = 0, double settle = 0.4);
    bool TapIf(Button* button, double settle = 0.4);
    bool Shows(std::string_view pattern);
    void Close(std::string_view popup);
    /// Closes whatever is open, as a lost player would.
    void FindHome(std::string_view from);

    GameDriver& game_;
    Moments moments_;
    double played_ = 0;
    int day_ = 1;
    bool inFirstBattle_ = false;
    bool firstBattleDone_ = false;
    double battleStarted_ = 0;
    int shopTab_ = 0;
    int battleLevels_ = 0;
    /// The battle time at which the tower's health last dropped to half, while it stays there.
    std::optional<double> halfHealthSince_;
    bool hasFallen_ = false;
    bool isSaveFailing_ = false;
};

}  // namespace redoubt
