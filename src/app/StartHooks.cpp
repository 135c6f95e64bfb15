/*
 * Brings up the game's static parts in one fixed sequence, which `App::Start` calls once the first
 * scene is loaded. Events are set up first, then the shared instances are created, and the online
 * requests come last.
 */
#include "app/StartHooks.h"

#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/pools/PoolingManager.h"
#include "framework/time/TimeGame.h"
#include "services/account/ServiceManager.h"
#include "services/ads/MediatorAds.h"
#include "services/net/Downloader.h"
#include "services/net/TimeOnline.h"
#include "services/promotion/Valdorn.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

struct GameInit {
    static constexpr int kFrameRate = 50;

    static void Init() {
        Time::SetTargetFrameRate(kFrameRate);
        // Asks again at each start for as long as the permission is not held.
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
    // Has to stay ahead of the last two calls below.
    Downloader::CreateInstance();
    MediatorAds::CreateInstance();
    ServiceManager::CreateInstance();
    GameInit::Init();
    GameDatas::SetStartDate();
    PoolingManager::Init();
    // These two need the downloader.
    TimeOnline::Init();
    valdornSdk::Valdorn::Request();
}

}  // namespace redoubt
