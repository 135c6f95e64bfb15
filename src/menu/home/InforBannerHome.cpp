/*
 * Writes the record wave of the currently chosen world into the banner, with dots in place of the
 * number while no wave above 0 is stored.
 */
#include "menu/home/InforBannerHome.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(InforBannerHome);

void InforBannerHome::InitData() {
    const int best = GameDatas::GetHighestWaveInWorld(GameDatas::CurrentWorld());
    txtHighWaveInWorld.SetText(LanguageManager::GetText("higest_wave_x") + " " +
                               (best > 0 ? std::to_string(best) : "..."));
}

}  // namespace redoubt
