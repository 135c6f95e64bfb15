#pragma once

#include <string_view>

namespace redoubt {

/// The tags by which the battle's colliders know each other.
namespace Tags {

constexpr std::string_view kEnemies = "enemies";
constexpr std::string_view kTower = "tower";
constexpr std::string_view kGuardianVeil = "GuardianVeil";
constexpr std::string_view kHighlight = "LightUW";
constexpr std::string_view kGoldenBot = "GoldenAirCaft";

}  // namespace Tags

}  // namespace redoubt
