#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace redoubt {

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` rests once the scene is ready and only its activation is missing.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The loaded scenes, each made from the layout "scenes/<name>", and the root of what outlives them.
/// Loads and unloads take effect at the end of the step.
class Scenes {
public:
    enum class Mode { Single, Additive };

    /// Loads the scene that the app starts in, at once.
    static void LoadFirst(std::string_view name);
    static std::shared_ptr<SceneLoad> Load(std::string_view name, Mode mode = Mode::Single);
    static void Unload(std::string_view name);

    /// The name of the scene loaded last, or an empty text.
    static std::string ActiveName();
    /// The root of that scene, or the persistent root when there is none.
    static Node& ActiveRoot();
    static Node& PersistentRoot();
    /// The root of every loaded scene, then the persistent root.
    static std::vector<Node*> Roots();

    /// Reports whether the scene that has just gone was the app's first.
    static Signal<bool>& Unloaded();
    static Signal<>& ActiveSceneChanged();

    static void EndStep();
    /// Announces the app's end to every component, then destroys them all.
    static void Quit();
};

}  // namespace redoubt
