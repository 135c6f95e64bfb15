/*
 * Times the engine's world on one busy scene, first as bare steps and then as whole frames drawn
 * off screen. `Crowd` builds the scene from the layouts in the strings below and moves it on by
 * one engine step per call. The two benchmarks share that call and differ in what they put around
 * it: one counts allocations, the other draws, presents and reports the cost of a frame.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/WorldText.h"

namespace redoubt {
namespace {

constexpr std::string_view kField = R"(<node>
  <node><Camera orthographicSize="12"/></node>
  <sprite picture="worlds/backdrop_1" cover="true" order="-9"/>
  <ring radius="4" dashes="48" color="teal/70" fill="teal/8" order="-2"/>
  <glow radius="2.4" color="teal/50" order="-1"/>
  <sprite picture="fx/force_field" size="9" blend="add"><Animator play="spin_slow"/></sprite>
  <sprite picture="tower/base" size="1.8" order="3"/>
  <line points="0 0 5 6" glow="0.7" glowColor="rare" jitter="0.25" order="4"/>
  <line points="0 0 -5 3" glow="0.7" glowColor="danger" order="4"/>
</node>)";
constexpr std::string_view kEnemy = R"(<node>
  <sprite picture="enemies/Normal" size="0.75" order="1"><Animator play="pulse"/></sprite>
  <bar size="0.7 0.1" offset="0 -0.5" fillAmount="0.6" color="gain" order="2"/>
</node>)";
constexpr std::string_view kShot = R"(<node>
  <trail color="teal" order="4"/>
  <sprite picture="shots/bullet" size="0.9" order="5"/>
</node>)";
constexpr std::string_view kHit = R"(<node>
  <particles picture="fx/spark" burst="12" life="0.4 0.6" speed="2 6" drag="4" size="0.3 0.5" aligned="true"
             colors="white gold danger" order="6"/>
  <text name="amount" order="7"><Animator play="float_up"/></text>
</node>)";

/// 200 enemies, 100 shots, and a new hit with its sparks and its number in every step.
class Crowd {
public:
    Crowd() {
        Scatter("field", kField, 1, 0);
        Scatter("enemy", kEnemy, 200, 9);
        shots_ = Scatter("shot", kShot, 100, 6);
        hits_ = Scatter("hit", kHit, 48, 6);
        for (Node* hit : hits_) hit->Require("amount").As<WorldText>().SetText("12.4K");
    }
    // Runs while the `AppScope` and, in `World_Frame`, the `Display` still stand, because both
    // benchmarks declare the crowd after them.
    ~Crowd() { Scenes::Quit(); }

    void Step() {
        for (Node* shot : shots_) shot->position = Rotated(shot->position, 2);
        // The hits take turns, so each has 48 steps to play before it starts over: steps 0 and 48
        // both restart the first.
        Node& hit = *hits_[steps_++ % hits_.size()];
        hit.SetActive(false);
        hit.SetActive(true);
        Engine::Step();
    }

private:
    // Defines the layout, then places `count` copies at random within `radius` of the centre; a
    // radius of 0 puts them exactly there.
    static std::vector<Node*> Scatter(std::string_view name, std::string_view xml, int count, float radius) {
        Layout::Define(name, xml);
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) {
            nodes.push_back(&Layout::Instantiate(name, Scenes::PersistentRoot()));
            nodes.back()->position = Random::InsideUnitCircle() * radius;
        }
        return nodes;
    }

    std::vector<Node*> shots_, hits_;
    std::size_t steps_ = 0;
};

void World_StepUnseen(benchmark::State& state) {
    const AppScope scope;
    Crowd crowd;
    // Built after the crowd and destroyed before it, so its lifetime leaves out building and
    // tearing down the scene.
    const AllocationCounter allocations(state);
    for (auto _ : state) crowd.Step();
}
BENCHMARK(World_StepUnseen)->Unit(benchmark::kMicrosecond);

void World_Frame(benchmark::State& state) {
    constexpr int kWarmUpFrames = 60;
    const AppScope scope;
    Display display({.title = "bench", .size = {540, 960}, .offscreen = true});
    Crowd crowd;
    const auto frame = [&] {
        crowd.Step();
        WorldRenderer::Draw(display.BeginFrame(Color::Clear()), {{0, 0}, display.PixelSize()});
        display.Present();
    };
    // 60 steps go round all 48 hits, so every hit has been restarted at least once before the
    // timing begins.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    for (auto _ : state) frame();
    // The cost of the last frame alone, not a mean over the timed ones.
    state.counters["draw_calls"] = display.LastFrame().drawCalls;
    state.counters["triangles"] = display.LastFrame().triangles;
}
BENCHMARK(World_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace redoubt
