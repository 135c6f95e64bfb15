/*
 * Holds the next scene back until its load is ready, then plays a timed sequence of slider,
 * activation, pause and fade. `OnStart` starts `Preload`, which does all of this as one routine
 * over many frames and unloads its own scene last.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"
#include "framework/scenes/TypeScene.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The loading screen: preloads the menu, or on the very first launch a battle, and fades away over it.
class LoadingManager : public GameActor {
    static constexpr int kFrameRate = 200;
    static constexpr float kBeat = 0.5f;

    void OnStart() override {
        Time::SetTargetFrameRate(kFrameRate);
        textLoading.SetActive(true);
        Run(Preload());
    }

    Routine Preload() {
        // Despite its name, the flag is true once an earlier launch has set it below, so it must
        // be read before that.
        const TypeScene loadedScene = GameDatas::IsFirstInGame() ? TypeScene::GameMenu : TypeScene::GamePlay;
        const auto asyncLoad = Scenes::Load(EnumName(loadedScene), Scenes::Mode::Additive);
        // Keeps the loaded scene from starting while the slider still fills.
        asyncLoad->allowSceneActivation = false;

        co_await Until([&] { return asyncLoad->progress >= SceneLoad::kReady; });
        GameDatas::IsFirstInGame.Set(true);
        // The slider starts only when the load is ready and takes 2 * 0.5 = 1 second, so it
        // doesn't show the load's real progress.
        co_await Tween::Progress(*this, 2 * kBeat, [this](float share) { loadingSlider.SetValue(share); });

        asyncLoad->allowSceneActivation = true;
        co_await Until([&] { return asyncLoad->isDone; });
        co_await Seconds(kBeat);
        co_await Tween::Fade(node, 0, kBeat);

        EventChallengeListenerManager::LoginDays(1);
        Scenes::Unload("Loading");
    }

    ProgressBar& loadingSlider = Find<ProgressBar>("loadingSlider");
    Node& textLoading = Find("textLoading");
};

REGISTER_COMPONENT(LoadingManager);

}  // namespace redoubt
