/*
 * Settles a finished battle. Appearing closes the round, fills in wave, place and winnings, and
 * keeps the payable amount in gold. A tap on claim then freezes the dial and reads its multiplier.
 * Small multipliers are paid here at once, while large ones pass, with the same gold, to
 * BonusRewardEndGame. The battle is paused meanwhile, so the count-up of the gold runs in real
 * time.
 */
#include <cmath>
#include <utility>

#include "battle/flow/GamePlayManager.h"
#include "battle/ui/popups/BattleResult.h"
#include "battle/ui/popups/BonusRewardEndGame.h"
#include "battle/ui/popups/PausingPopup.h"
#include "battle/ui/popups/RewardDial.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "rules/GameManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "state/ids/CurrencyType.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {

/// The result of a battle. Its claim stops the dial, pays the battle's gold again by that multiplier, and
/// leads home.
class PopupEndGame : public PausingPopup {
public:
    UiPanelType GetId() const override { return UiPanelType::PopupEndGame; }

private:
    /// From this multiplier on, the player is asked first.
    static constexpr float kLargeMultiply = 2.5f;
    static constexpr int kDoublingCoins = 15;
    static constexpr float kCountUpSeconds = 0.75f;

    void OnAppear() override {
        PausingPopup::OnAppear();
        const int wave = GPm()->wavePlaying;
        GameAnalytics::LogEventEndPlay(GameDatas::CurrentWorld(), wave);
        // Records the round as over while the popup appears. PopupSetting::BtnQuit relies on this
        // order, as it calls EndRoundWave(true) afterwards so that a battle that was left can be
        // resumed.
        GPm()->EndRoundWave(false);
        GameAnalytics::LogEvent_LoseGameWorld_x(GameDatas::CurrentWorld() + 1, wave);

        isClaimed = false;
        txt_wave.SetText(LanguageManager::Format("wave_x", wave));
        if (Gm().isBattleArena) {
            // Read before CheckAndUpdateRank, so the title and the best wave belong to the rank
            // that was played even if that call changes the current one.
            const auto rank = static_cast<TypeRank>(GameDatas::CurrentRank());
            BattleResult::CheckAndUpdateRank(rank, wave);
            ShowPlace(LanguageManager::GetText("rank") + " " + LanguageManager::GetText(EnumName(rank)),
                      GameDatas::GetHighestWaveInRank(rank));
        } else {
            const int world = GameDatas::CurrentWorld();
            ShowPlace(LanguageManager::Format("world_x", world + 1), GameDatas::GetHighestWaveInWorld(world));
        }
        ShowWinnings();
    }

    void ShowPlace(const std::string& name, int bestWave) {
        txt_world.SetText(name);
        txt_highest_wave.SetText(LanguageManager::GetText("higest_wave_x") + " " + ToText(bestWave));
    }

    void ShowWinnings() {
        const float earned = GPm()->GoldInGame();
        const bool isDoubled = GameDatas::activeX2();
        // Doubled before the conversion to whole gold, so 10.5 earned gives 21. The label starts
        // from the plain amount, and IE_X2Event brings it up to the doubled one.
        gold = ToInt<std::int64_t>(isDoubled ? earned * 2 : earned);
        ShowGold(earned);
        txt_gem.SetText(ToText(GPm()->GemInGame()));
        trans_x2.node.SetActive(isDoubled);
        if (isDoubled) IE_X2Event(earned);
    }

    void ShowGold(float amount) { txt_gold.SetText(std::to_string(ToInt<std::int64_t>(amount))); }

    void IE_X2Event(float earned) {
        // Holds its own copy of earned, because the coin flight may call it after this method has
        // returned.
        const auto countUp = [this, earned] {
            Tween::Value(*this, earned, earned * 2, kCountUpSeconds, [this](float now) {
                ShowGold(now);
            }).RealTime();
        };
        ObjectUI_Fly_Manager::instance()->Get(kDoublingCoins, trans_x2.Centre(), txt_gold.Centre(),
                                              CurrencyType::GOLD, {}, countUp);
    }

    void OnClickBtnClaim() {
        // The first tap sets the flag and later ones return here, so the gold is not paid twice.
        // It stays set while the confirmation is open.
        if (std::exchange(isClaimed, true)) return;
        // Stopped before it is read, so the multiplier matches the place where the arrow comes to
        // rest.
        dial.Stop();
        const float multiply = dial.CalculateRewardMultiply();
        if (multiply >= kLargeMultiply) {
            obj_confirmRwdAds.Open(multiply, gold);
        } else {
            ClaimRwd(multiply);
        }
    }

    void ClaimRwd(float multiply) {
        // Drops the fraction: 101 gold at 1.4 is 141.4 and pays 141.
        BattleResult::PayGold(std::trunc(static_cast<float>(gold) * multiply));
        BattleResult::GoHomeAfterCoins(trans_btnClaim);
    }

    RewardDial& dial = Find<RewardDial>("RewardDial");
    BonusRewardEndGame& obj_confirmRwdAds = Find<BonusRewardEndGame>("obj_confirmRwdAds");
    Button& trans_btnClaim = Bind("trans_btnClaim", "OnClickBtnClaim", &PopupEndGame::OnClickBtnClaim);
    Widget& trans_x2 = Find<Widget>("trans_x2");
    Label& txt_world = Find<Label>("txt_world");
    Label& txt_wave = Find<Label>("txt_wave");
    Label& txt_highest_wave = Find<Label>("txt_highest_wave");
    Label& txt_gold = Find<Label>("txt_gold");
    Label& txt_gem = Find<Label>("txt_gem");
    /// What the dial multiplies.
    std::int64_t gold = 0;
    bool isClaimed = false;
};

REGISTER_COMPONENT(PopupEndGame);

}  // namespace redoubt
