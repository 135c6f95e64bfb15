#include "battle/flow/GamePlayManager.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

/// The wave's number, and a bar of the enemies that are left in it.
class WaveInfoUI : public GameActor {
    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnRefreshUIWave, this, &WaveInfoUI::OnRefreshUIWave);
        EventDispatcher::AddEvent(EventID::OnRefreshTextWaveUI, this, &WaveInfoUI::OnRefreshTextWave);
        EventDispatcher::AddEvent(EventID::OnEnemyKilled, this, &WaveInfoUI::OnValueChangeSliderWave);
        EventDispatcher::AddEvent(EventID::OnEnemySplit, this, &WaveInfoUI::OnEnemySplit);
    }

    void OnStart() override { OnRefreshTextWave(); }

    void OnRefreshTextWave() {
        txt_wave.SetText(LanguageManager::GetText("wave") + " " + ToText(GPm()->wavePlaying));
    }

    void OnRefreshUIWave(const EventPayload& countEnemies) {
        enemiesLeft_ = enemies_ = static_cast<float>(countEnemies.As<int>());
        sliderWave.SetValue(enemiesLeft_, enemies_);
        OnRefreshTextWave();
    }

    void OnValueChangeSliderWave() { sliderWave.SetValue(--enemiesLeft_, enemies_); }

    // The copies join the wave, so that the bar is empty only once the last of them is dead.
    void OnEnemySplit(const EventPayload& copies) {
        enemies_ += static_cast<float>(copies.As<int>());
        enemiesLeft_ += static_cast<float>(copies.As<int>());
        sliderWave.SetValue(enemiesLeft_, enemies_);
    }

    Label& txt_wave = Find<Label>("txt_wave");
    ProgressBar& sliderWave = Find<ProgressBar>("sliderWave");
    float enemies_ = 0, enemiesLeft_ = 0;
};

REGISTER_COMPONENT(WaveInfoUI);

}  // namespace redoubt
