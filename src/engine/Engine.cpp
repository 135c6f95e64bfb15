/*
 * Runs the game in steps: Advance saves up real time and spends it on calls of Step, which takes
 * the engine's parts through one frame in a fixed order.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerRouter.h"

namespace redoubt {
namespace {

constexpr double kTolerance = 1e-9;

struct Backlog {
    double seconds = 0;
};

}  // namespace

void Engine::Step() {
    auto& lifecycle = AppState<Lifecycle>();
    auto& routines = AppState<RoutineScheduler>();

    Time::BeginStep();
    Input::BeginStep();
    lifecycle.Start();
    Guarded([] { AppState<PointerRouter>().Step(); });
    lifecycle.Update();
    routines.Step();
    Tween::Step();
    Animator::Step();
    AppState<Physics>().Step();
    // Whatever appeared in this step fills itself in before it is first drawn.
    lifecycle.Start();
    lifecycle.LateUpdate();
    routines.EndStep();

    // Destroyed objects are deleted only here, after the step's updates and routines have run.
    routines.Sweep();
    lifecycle.DeleteDestroyed();
    Scenes::EndStep();
}

void Engine::Advance(double realSeconds) {
    double& backlog = AppState<Backlog>().seconds;
    backlog += realSeconds;
    // With steps of 0.02 seconds, a call with 0.05 runs two and keeps 0.01. The tolerance lets a
    // step run when rounding leaves the sum a hair short.
    while (backlog + kTolerance >= Time::NextRealDelta()) {
        backlog -= Time::NextRealDelta();
        Step();
    }
}

}  // namespace redoubt
