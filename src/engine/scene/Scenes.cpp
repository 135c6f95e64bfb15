/*
 * Keeps the open scenes as a list of root nodes, the one loaded last at the back and counted as
 * active, beside a persistent root. Load and Unload only queue; EndStep closes what was asked to
 * go, then advances the loads in the order they were asked for. A load shares its state with the
 * caller, who can hold back the activation through it.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

namespace redoubt {
namespace {

struct PendingLoad {
    std::string name;
    Scenes::Mode mode;
    std::shared_ptr<SceneLoad> state;
};

struct SceneList {
    SceneList() { persistent->SetActive(true); }

    std::unique_ptr<Node> persistent = std::make_unique<Node>("Persistent", nullptr);
    std::vector<std::unique_ptr<Node>> loaded;
    Handle<Node> first;
    std::vector<PendingLoad> loads;
    std::vector<std::string> unloads;
    Signal<bool> unloaded;
    Signal<> activeSceneChanged;
};

SceneList& List() {
    return AppState<SceneList>();
}

std::string LayoutOf(std::string_view scene) {
    return "scenes/" + std::string(scene);
}

void Open(std::string_view name) {
    Node& root = *List().loaded.emplace_back(std::make_unique<Node>(std::string(name), nullptr));
    Layout::Fill(LayoutOf(name), root);
    root.SetActive(true);
}

void Retire(Node& root) {
    root.SetActive(false);
    AppState<Lifecycle>().Retire(root);
}

// Erasing the list entry destroys the node, so `root` dangles from there on; whether it was the
// first scene is therefore read beforehand.
void Close(Node& root) {
    const bool wasFirst = List().first == &root;
    Retire(root);
    std::erase_if(List().loaded, [&root](const auto& scene) { return scene.get() == &root; });
    Guarded([wasFirst] { List().unloaded(wasFirst); });
}

// With activation held back, the first call takes progress from 0 to 0.9 and leaves the load
// queued; a later call finds it allowed, skips the preload and goes on to 1. With activation
// allowed, one call does both.
void Advance(const PendingLoad& load) {
    SceneLoad& state = *load.state;
    if (state.progress < SceneLoad::kReady) {
        Layout::Preload(LayoutOf(load.name));
        state.progress = SceneLoad::kReady;
    }
    if (!state.allowSceneActivation) return;

    state.progress = 1;
    state.isDone = true;
    while (load.mode == Scenes::Mode::Single && !List().loaded.empty()) Close(*List().loaded.back());
    // Handlers run before the new scene is in the list: after a Single load has closed the rest,
    // ActiveName is still empty here.
    List().activeSceneChanged();
    Open(load.name);
}

}  // namespace

void Scenes::LoadFirst(std::string_view name) {
    Open(name);
    List().first = *List().loaded.back();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, Mode mode) {
    return List().loads.emplace_back(std::string(name), mode, std::make_shared<SceneLoad>()).state;
}

void Scenes::Unload(std::string_view name) {
    List().unloads.emplace_back(name);
}

std::string Scenes::ActiveName() {
    return List().loaded.empty() ? "" : List().loaded.back()->Name();
}

Node& Scenes::ActiveRoot() {
    return List().loaded.empty() ? PersistentRoot() : *List().loaded.back();
}

Node& Scenes::PersistentRoot() {
    return *List().persistent;
}

std::vector<Node*> Scenes::Roots() {
    std::vector<Node*> roots;
    for (const auto& scene : List().loaded) roots.push_back(scene.get());
    roots.push_back(&PersistentRoot());
    return roots;
}

Signal<bool>& Scenes::Unloaded() {
    return List().unloaded;
}

Signal<>& Scenes::ActiveSceneChanged() {
    return List().activeSceneChanged;
}

void Scenes::EndStep() {
    SceneList& list = List();
    // Taken out of the list first, so that an unload queued by a handler meanwhile waits for the
    // next step. A name that matches no loaded scene is passed over.
    for (const std::string& name : std::exchange(list.unloads, {})) {
        const auto scene = std::ranges::find(list.loaded, name, &Node::Name);
        if (scene != list.loaded.end()) Close(**scene);
    }
    // The count is fixed and the load copied, as a handler may queue another and so move the
    // vector's elements. The copy shares its state, so the erase below still sees `isDone`.
    for (std::size_t i = 0, count = list.loads.size(); i < count; ++i) {
        Guarded([load = list.loads[i]] { Advance(load); });
    }
    std::erase_if(list.loads, [](const PendingLoad& load) { return load.state->isDone; });
}

void Scenes::Quit() {
    const std::vector<Node*> roots = Roots();
    // Two passes, so that the announcement reaches all the roots before the first is retired.
    for (Node* root : roots) AppState<Lifecycle>().AnnounceQuit(*root);
    for (Node* root : roots) Retire(*root);
    List().loaded.clear();
    List().persistent = std::make_unique<Node>("Persistent", nullptr);
}

}  // namespace redoubt
