#pragma once

#include <vector>

#include "battle/enemies/EnemyTakeDamage.h"
#include "battle/enemies/EnemyTakeEffect.h"
#include "engine/animation/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace redoubt {

/// Shows what happens to an enemy: its blows, its wounds, and the effects and marks that are on it.
class EnemyLook : public Component {
public:
    EnemyLook();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowMarks();
    Routine ShowEffects();

    const EnemyTakeDamage& takeDamage_ = Sibling<EnemyTakeDamage>();
    const EnemyTakeEffect& effects_ = Sibling<EnemyTakeEffect>();
    SpriteRenderer& body_ = Find<SpriteRenderer>("body");
    Animator& pose_ = Find<Animator>("pose");
    ParticleSystem& sparks_ = Find<ParticleSystem>("sparks");
    Node& slowed_ = Find("slowed");
    Node& stunned_ = Find("stunned");
    Node& marked_ = Find("marked");
    Node& veiled_ = Find("veiled");
    const Color chilled_ = Settings().Colour("chilled");
    /// A copy wears the next of these in each of its lives.
    std::vector<Picture> pictures_;
    std::size_t lives_ = 0;
    RoutineHandle showingEffects_;
};

}  // namespace redoubt
