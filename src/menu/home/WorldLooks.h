#pragma once

#include <string>

#include "framework/language/LanguageManager.h"

namespace redoubt {

// Worlds are counted from 0 in the store, and from 1 for the player and in the pictures' names.

inline std::string WorldName(int world) {
    return LanguageManager::GetText("world") + " " + std::to_string(world + 1);
}

inline std::string PlanetOf(int world) {
    return "worlds/planet_" + std::to_string(world + 1);
}

}  // namespace redoubt
