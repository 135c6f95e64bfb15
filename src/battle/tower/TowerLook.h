#pragma once

#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace redoubt {

/// Shows and sounds what is done to the tower: hits on it and its shield, its fall and its revival.
class TowerLook : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { wreck_.SetActive(false); }
    void OnDisable() override { wreck_.SetActive(true); }

    void ShowWound();
    void ShowShieldHit();
    void ShowRevival();

    /// Beside the tower, whose own node is inactive while it lies fallen.
    Node& wreck_ = node.Parent()->Require("wreck");
    SpriteRenderer& base_ = Find<SpriteRenderer>("base");
    SpriteRenderer& shield_ = Find<SpriteRenderer>("shieldGraphic");
    ParticleSystem& chips_ = Find<ParticleSystem>("fxWound");
    ParticleSystem& shards_ = Find<ParticleSystem>("fxShieldBreak");
    const std::vector<ParticleSystem*> revival_ = FindAll<ParticleSystem>("fxRevive");
    const Color woundFlash_ = Settings().Colour("woundFlash");
    const Color shieldFlash_ = Settings().Colour("shieldFlash");
};

}  // namespace redoubt
