/*
 * Gives each game event its name and parameters and passes them straight on to
 * AnalyticsLog::LogEvent, keeping no state of its own. Totals, unlock times and upgrades go
 * through shared helpers, so that events of one kind carry the same parameter names.
 */
#include "services/analytics/GameAnalytics.h"

#include "engine/platform/NumberText.h"
#include "services/analytics/AnalyticsLog.h"

namespace redoubt {
namespace {

void LogTotal(std::string_view event, int total) {
    AnalyticsLog::LogEvent(event, {{"total", ToText(total)}});
}

// Writes the same span twice, in two units: 36 hours gives 1.5 days and 36 hours, not one day and
// a remainder of 12.
void LogUnlock(std::string_view event, TimeSpan elapsed, AnalyticsParameter what) {
    AnalyticsLog::LogEvent(event, {{"time_elapsed_days", static_cast<float>(elapsed.TotalDays())},
                                   {"time_elapsed_hours", static_cast<float>(elapsed.TotalHours())},
                                   std::move(what)});
}

}  // namespace

void GameAnalytics::LogEventPlay(int world, int wave) {
    // The world is part of the event's name: world 3, wave 12 logs "play_world_3" with the wave as
    // the text "12".
    AnalyticsLog::LogEvent("play_world_" + ToText(world), {{"wave", ToText(wave)}});
}

void GameAnalytics::LogEvent_LoseGameWorld_x(int world, int waveLost) {
    AnalyticsLog::LogEvent("lose_game_world_" + ToText(world), {{"wave", waveLost}});
}

void GameAnalytics::LogEvent_TimePlay(int seconds) {
    AnalyticsLog::LogEvent("time_play", {{"time", ToText(seconds)}});
}

void GameAnalytics::LogEvent_PlayTutorial(int step) {
    AnalyticsLog::LogEvent("play_tutorial", {{"tutorial_step", "step_" + ToText(step)}});
}

void GameAnalytics::LogTotalUserPlayArena(int total) {
    LogTotal("arena_player_count", total);
}

void GameAnalytics::LogTotalUserRePlayArena(int total) {
    LogTotal("total_arena_replays", total);
}

void GameAnalytics::LogTotalUpRankArena(int total) {
    LogTotal("rank_up_attempts", total);
}

void GameAnalytics::LogEventLongToUnlockNewWorld(TimeSpan elapsed, int world) {
    LogUnlock("time_unlock_new_world", elapsed, {"world", world});
}

void GameAnalytics::LogEventLongToUnlockUltimateWeapon(TimeSpan elapsed, std::string_view weapon) {
    // The weapon is copied because a parameter's value can hold a string but not a view.
    LogUnlock("time_unlock_ultimate_weapon", elapsed, {"nameUW", std::string(weapon)});
}

// The flag goes out as text, as a parameter's value has no boolean alternative.
void GameAnalytics::LogEventCLaimOfflineReward(bool isDoubled) {
    AnalyticsLog::LogEvent("offline_reward_", {{"bonusx2", isDoubled ? "True" : "False"}});
}

// Source and amount share one value; the amount is what follows the last underscore.
void GameAnalytics::LogEvent_EarnGold(std::string_view source, float amount) {
    AnalyticsLog::LogEvent("earn_gold", {{"source_value", std::string(source) + "_" + ToText(amount)}});
}

void GameAnalytics::LogEvent_rewardAds(std::string_view placement) {
    AnalyticsLog::LogEvent("RewardAds", {{"place", std::string(placement)}});
}

void GameAnalytics::LogUpgrade(std::string_view event, std::string stat) {
    AnalyticsLog::LogEvent(event, {{"upgrade_id", std::move(stat)}});
}

}  // namespace redoubt
