#include "state/keys/LoadoutKeys.h"

#include <algorithm>

namespace redoubt {
namespace {

NumberKey LevelTechKey(TypeTech type, int serial) {
    return "LevelTech" + EnumName(type) + std::to_string(serial);
}

}  // namespace

int LoadoutKeys::IndexSlotRelic() {
    return static_cast<int>(std::ranges::count_if(EnumValues<TypeRelic>(), IsRelicEquiped));
}

int LoadoutKeys::GetLevelTech(TypeTech type, int serial) {
    return SavePrefs::GetInt(LevelTechKey(type, serial));
}

void LoadoutKeys::SetLevelTech(TypeTech type, int serial, int level) {
    SavePrefs::SetInt(LevelTechKey(type, serial), level);
}

}  // namespace redoubt
