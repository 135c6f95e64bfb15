#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/language/LanguageManager.h"
#include "framework/time/TimeGame.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Steps through the game's speeds, and carries the chosen one over to the next battle.
class SpeedButton : public GameActor {
    static constexpr float kSpeedStep = 0.5f;
    static constexpr float kHintSpeed = 2;
    static constexpr float kHintSeconds = 1.5f;

    void OnStart() override {
        InitDefault();
        SetTimeSpeed();
    }

    static void InitDefault() {
        // The tutorial's battle always begins at the normal speed.
        if (GameDatas::IsFirstTimeGoHome()) return;
        GameDatas::timeGameMax.Set(Stats::Lab(IdSubjectType::GAME_SPEED));
        const float speed = GameDatas::TimeGamePlaySpeed();
        // A speed that the lab has not given, or none at all, is the normal one.
        TimeGame::SetTimeGameplay(speed >= 1 && speed <= GameDatas::timeGameMax() ? speed : 1);
    }

    void OnDisable() override { GameDatas::TimeGamePlaySpeed.Set(TimeGame::TimeGameplay()); }

    void BtnSpeed() {
        const float speed = TimeGame::TimeGameplay();
        TimeGame::SetTimeGameplay(speed < GameDatas::timeGameMax() ? speed + kSpeedStep : 1);
        SetTimeSpeed();
        if (!GameDatas::isTutSpeed() && TimeGame::TimeGameplay() == kHintSpeed) Run(ShowHint());
    }

    void SetTimeSpeed() {
        txtTimeSpeed.SetText(LanguageManager::Format("battle_times", TimeGame::TimeGameplay()));
        buttonSpeed.SetChosen(TimeGame::TimeGameplay() > 1);
    }

    Routine ShowHint() {
        popupTurotialSpeed.SetActive(true);
        co_await RealSeconds(kHintSeconds);
        popupTurotialSpeed.SetActive(false);
        GameDatas::isTutSpeed.Set(true);
    }

    Button& buttonSpeed = Bind("buttonSpeed", "BtnSpeed", &SpeedButton::BtnSpeed);
    Label& txtTimeSpeed = Find<Label>("txtTimeSpeed");
    Node& popupTurotialSpeed = Find("popupTurotialSpeed");
};

REGISTER_COMPONENT(SpeedButton);

}  // namespace redoubt
