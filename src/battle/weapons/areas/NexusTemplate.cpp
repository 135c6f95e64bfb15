/*
 * Moves one pooled vortex through its life. Fly sizes and throws it, enabling it starts the
 * delayed effect, and trigger events keep the list of captives that OnUpdate whirls inward.
 * OnDisable empties that state for the next use.
 */
#include "battle/weapons/areas/NexusTemplate.h"

#include "battle/components/Flight.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "rules/progress/EventChallengeListenerManager.h"

namespace redoubt {
namespace {

constexpr float pullSpeed = 2;
/// In degrees a second.
constexpr float orbitSpeed = 150;
constexpr float orbitDecay = 0.98f;
/// From the throw until the vortex shows.
constexpr float delay = 1;
constexpr float kSizeWithoutRadius = 2;
constexpr float kBaseGoldBonus = 2;

}  // namespace

REGISTER_COMPONENT(NexusTemplate);

void NexusTemplate::Fly(Vec2 target, float size) {
    // A size of 5 gives a radius of 3, so the size must be above 2.
    circleCollider.radius = size - kSizeWithoutRadius;
    sizeVoid.SetScale(circleCollider.radius);
    flight_ = Flight::Lob(node, target);
}

void NexusTemplate::OnDisable() {
    // A flight left running would go on moving the node after its return, and old captives would
    // be pulled by the next throw.
    flight_.Kill();
    enemies.clear();
}

void NexusTemplate::OnUpdate() {
    // Clamped so that a long frame cannot carry an enemy past its target.
    const float pull = Clamp01(pullSpeed * Time::Delta());
    for (auto& [enemy, angle] : enemies) {
        angle += orbitSpeed * Time::Delta();
        // The target lies 2% nearer than the enemy is now, so the orbit keeps tightening.
        const float radius = glm::distance(enemy->position, node.position) * orbitDecay;
        enemy->position = Lerp(enemy->position, node.position + Direction(angle) * radius, pull);
    }
}

void NexusTemplate::OnTriggerEnter(Collider& other) {
    EnemyCtrl* enemy = EnemyCtrl::Of(other);
    if (!enemy) return;
    EventChallengeListenerManager::EnemiesInVoidNexus(1);
    // Listed before the hit below, so that if the hit kills, the exit finds an entry to remove.
    // The gold bonus precedes the hit for the same reason: it must be there at the death.
    enemies.push_back({&enemy->node, Random::Range(0.0f, 360.0f)});
    enemy->takeDamage.IncreareGoldBonus(Stats::Lab(IdSubjectType::VOID_NEXUS_GOLD_BONUS) + kBaseGoldBonus);
    enemy->takeDamage.TakeDamage({Stats::Lab(IdSubjectType::VOID_NEXUS_DAMAGE), DamageType::NORMAL, node});
}

void NexusTemplate::OnTriggerExit(Collider& other) {
    std::erase_if(enemies, [&other](const Captive& captive) { return captive.enemy == &other.node; });
}

Routine NexusTemplate::Open() {
    fxNexus.SetActive(false);
    co_await Seconds(delay);
    fxNexus.SetActive(true);
}

}  // namespace redoubt
