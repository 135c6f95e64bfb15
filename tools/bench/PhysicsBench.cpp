// A step of the engine with 200 enemies and 100 shots, against the least that finding their contacts can
// cost.

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace redoubt {
namespace {

constexpr int kEnemies = 200, kShots = 100;
constexpr float kEnemyRadius = 0.3f, kShotRadius = 0.1f, kFieldRadius = 8;
constexpr int kWarmUpSteps = 5000;
// Divides a total by the number of iterations, so sums over the run are reported per step.
constexpr auto kPerStep = benchmark::Counter::kAvgIterations;

/// A circle that crosses the field and turns back at its edge.
struct Mover {
    Vec2 position, step;

    void Move() {
        position += step;
        // Only the step is reversed, so a mover can stand just past the edge until its next move
        // takes it back.
        if (LengthSquared(position) > kFieldRadius * kFieldRadius) step = -step;
    }
};

// The fixed seed gives both benchmarks the same paths, so their contacts can be compared. Enemies
// fill indices 0 to 199 and shots 200 to 299, an order that the loops below rely on.
std::vector<Mover> Movers() {
    RandomSource random(1);
    std::vector<Mover> movers;
    for (int i = 0; i < kEnemies + kShots; ++i) {
        // Divided by 60 below, a shot's speed of 14 becomes about 0.23 a step.
        const float speed = i < kEnemies ? 1 : 14;
        movers.push_back({random.InsideUnitCircle() * kFieldRadius,
                          Direction(random.Range(0.0f, 360.0f)) * speed / 60.0f});
    }
    return movers;
}

// Counts both entering and staying, so that a lasting contact adds to the count in later steps
// too, as it does in the flat loop.
struct ContactCounter : Component, TriggerListener {
    void OnTriggerEnter(Collider&) override { benchmark::DoNotOptimize(++contacts); }
    void OnTriggerStay(Collider&) override { benchmark::DoNotOptimize(++contacts); }

    int contacts = 0;
};

// Tests each shot against each enemy, 100 * 200 = 20,000 pairs a step, with no engine involved.
void PhysicsFlatLoop(benchmark::State& state) {
    std::vector<Mover> movers = Movers();
    constexpr float kReach = kEnemyRadius + kShotRadius;
    std::int64_t allContacts = 0;
    for (auto _ : state) {
        for (Mover& mover : movers) mover.Move();
        int contacts = 0;
        for (int shot = kEnemies; shot < kEnemies + kShots; ++shot) {
            for (int enemy = 0; enemy < kEnemies; ++enemy) {
                // Comparing squares avoids a square root: centres 0.3 apart are within the reach
                // of 0.4 and add 1, while 0.5 adds 0.
                contacts += LengthSquared(movers[shot].position - movers[enemy].position) <= kReach * kReach;
            }
        }
        benchmark::DoNotOptimize(contacts);
        allContacts += contacts;
    }
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(allContacts), kPerStep);
}
BENCHMARK(PhysicsFlatLoop)->Unit(benchmark::kMicrosecond);

void PhysicsEngineStep(benchmark::State& state) {
    const AppScope scope;
    // The radii repeat kEnemyRadius and kShotRadius, so they must change together or the two
    // benchmarks stop being comparable.
    Layout::Define("enemy", "<node><CircleCollider radius='0.3' layer='enemies'/></node>");
    Layout::Define("shot", "<node><CircleCollider radius='0.1' touches='enemies'/></node>");

    std::vector<Mover> movers = Movers();
    std::vector<Node*> nodes;
    std::vector<ContactCounter*> counters;
    for (int i = 0; i < kEnemies + kShots; ++i) {
        // Stays inactive until its counter is attached, so the listener is in place when the node
        // goes live.
        Node& node = Layout::InstantiateInactive(i < kEnemies ? "enemy" : "shot", Scenes::PersistentRoot());
        counters.push_back(&node.Add<ContactCounter>());
        node.SetActive(true);
        nodes.push_back(&node);
    }
    const auto step = [&] {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i].Move();
            nodes[i]->position = movers[i].position;
        }
        Engine::Step();
    };

    for (int i = 0; i < kWarmUpSteps; ++i) step();
    // Contacts heard while warming up would otherwise inflate the average.
    for (ContactCounter* counter : counters) counter->contacts = 0;
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) step();
    }
    // Both parties hear of each contact.
    double heard = 0;
    for (const ContactCounter* counter : counters) heard += counter->contacts;
    // With 12 contacts in every step the counters gain 24 a step, and half of that, averaged, is
    // 12 again.
    state.counters["contacts"] = benchmark::Counter(heard / 2, kPerStep);
    Scenes::Quit();
}
BENCHMARK(PhysicsEngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
