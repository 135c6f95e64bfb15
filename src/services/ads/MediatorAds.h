#pragma once

#include <memory>

#include "framework/actors/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "services/ads/AdService.h"

namespace redoubt {

/// Keeps one rewarded and one interstitial ad loaded, within a small budget of retries. No reward depends
/// on it: see `WatchAds`.
class MediatorAds : public SingletonGame<MediatorAds> {
public:
    /// Start hook.
    static void CreateInstance(std::unique_ptr<AdService> service = std::make_unique<NoFillAdService>());

    explicit MediatorAds(std::unique_ptr<AdService> service) : service_(std::move(service)) {}

private:
    static constexpr int kRetries = 3;

    void OnStart() override;
    void OnInitialized();
    void OnRewardedEvent(AdEvent event);
    void OnInterstitialEvent(AdEvent event);
    void LoadRewarded();
    void LoadInterstitial();

    Routine Retry(int MediatorAds::*budget, void (MediatorAds::*load)());
    Routine ReloadInterstitial();
    Routine ReportRevenue(AdRevenue paid);

    std::unique_ptr<AdService> service_;
    const MediatorAdsID units_ = GameSettings::Instance().adUnits;
    int countReloadReward = kRetries;
    int countReloadInterstitial = kRetries;
};

}  // namespace redoubt
