#pragma once

#include "framework/actors/Singleton.h"
#include "framework/scenes/TypeScene.h"

namespace redoubt {

/// Switches scenes behind the transition cover.
class LoadSceneManager : public SingletonGame<LoadSceneManager> {
public:
    /// Waits in game time, so a pause left on holds the switch back.
    static void LoadScene(TypeScene scene);
    /// At once, with no cover.
    static void LoadSceneAsync(TypeScene scene);

private:
    static Routine SwitchTo(TypeScene scene);
};

}  // namespace redoubt
