/*
 * Starts the cover, waits in game time and then loads the scene named by the enum member;
 * LoadSceneAsync skips the first two steps.
 */
#include "framework/scenes/LoadSceneManager.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/scenes/TransitionPlayer.h"
#include "framework/time/Yielders.h"

namespace redoubt {
namespace {

// Counted from the start of the cover, so it has to be tuned together with the cover's fade and
// hold settings.
constexpr float kSwitchDelay = 0.8f;

}  // namespace

REGISTER_COMPONENT(LoadSceneManager);

void LoadSceneManager::LoadScene(TypeScene scene) {
    Instances<LoadSceneManager>::Required().Run(SwitchTo(scene));
}

void LoadSceneManager::LoadSceneAsync(TypeScene scene) {
    Scenes::Load(EnumName(scene));
}

Routine LoadSceneManager::SwitchTo(TypeScene scene) {
    Instances<TransitionPlayer>::Required().Transition();
    co_await Yielders::Get(kSwitchDelay);
    Scenes::Load(EnumName(scene));
}

}  // namespace redoubt
