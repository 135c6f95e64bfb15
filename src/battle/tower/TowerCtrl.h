#pragma once

#include "battle/tower/TowerData.h"
#include "battle/tower/WeaponEffects.h"
#include "engine/world/WorldText.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

class CircleCollider;
class TowerAttack;
class TowerRevival;
class TowerTakeDamage;
class TowerUltimateWeapon;

/// The battle's tower: the way to each of its parts. Its node is inactive while it is dead.
class TowerCtrl : public Singleton<TowerCtrl> {
public:
    TowerCtrl();

    Vec2 Position() const { return node.WorldPosition(); }

    TowerData& towerData = Sibling<TowerData>();
    TowerAttack& towerAttack;
    TowerTakeDamage& towerTakeDamage;
    TowerRevival& towerRevival;
    TowerUltimateWeapon& towerUltimateWeapon;
    CircleCollider& col;
    Node& bodyTower = Find("bodyTower");
    /// Points along its x axis while the player aims.
    Node& arrow = Find("arrow");
    Node& iconArrow = Find("iconArrow");
    /// The figures under its health bar.
    const WorldText& healthFigures = Find<WorldText>("hpbar/txt_HP");
    WeaponEffects weaponEffects;
};

}  // namespace redoubt
