#include "app/StartHooks.h"

#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/time/TimeGame.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

struct GameInit {
    static constexpr int kFrameRate = 50;

    static void Init() {
        Time::SetTargetFrameRate(kFrameRate);
        if (!Device::HasPermission(Device::kNotificationPermission)) {
            Device::RequestPermission(Device::kNotificationPermission);
        }
    }
};

}  // namespace

void RunStartHooks() {
    EventDispatcher::Init();
    TimeGame::AddEventScene();
    AudioManager::CreateInstance();
    GameInit::Init();
    GameDatas::SetStartDate();
}

}  // namespace redoubt
