/*
 * Drives the loading of two ad units from the events of the ad service. Once the service is ready,
 * the handlers are connected and both units are requested. A failed load leads to a delayed retry
 * paid from that unit's budget, and an interstitial that was hidden or couldn't be shown is
 * replaced. Follow-up work runs in routines that first wait for the end of the frame, outside the
 * service's callback.
 */
#include "services/ads/MediatorAds.h"

#include "engine/core/Log.h"
#include "framework/events/EventDispatcher.h"
#include "services/analytics/AnalyticsLog.h"

namespace redoubt {
namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

void MediatorAds::CreateInstance(std::unique_ptr<AdService> service) {
    CreatePersistent<MediatorAds>("MediatorAds-System", std::move(service));
}

void MediatorAds::OnStart() {
    Log::Info("mediator ads init");
    service_->Initialize([this] { OnInitialized(); });
}

void MediatorAds::OnInitialized() {
    // Connected before the first load, because a service may answer inside `Load`, as
    // `NoFillAdService` does, and that event would be missed.
    service_->onEvent.Connect(*this, [this](const std::string& unit, AdEvent event) {
        if (unit == units_.rewardID) OnRewardedEvent(event);
        if (unit == units_.interstitialID) OnInterstitialEvent(event);
    });
    service_->onRevenue.Connect(*this, [this](const AdRevenue& paid) { Run(ReportRevenue(paid)); });
    LoadRewarded();
    LoadInterstitial();
}

void MediatorAds::LoadRewarded() {
    service_->Load(units_.rewardID);
}

void MediatorAds::LoadInterstitial() {
    Log::Info("start load interstitial " + units_.interstitialID);
    service_->Load(units_.interstitialID);
}

void MediatorAds::OnRewardedEvent(AdEvent event) {
    if (event == AdEvent::Loaded) {
        Log::Info("loaded");
        EventDispatcher::PostEvent(EventID::AdsChanged);
    } else if (event == AdEvent::LoadFailed) {
        Log::Info("fail load");
        Run(Retry(&MediatorAds::countReloadReward, &MediatorAds::LoadRewarded));
    }
}

void MediatorAds::OnInterstitialEvent(AdEvent event) {
    if (event == AdEvent::Loaded) {
        Log::Info("interstitial loaded!");
        // A successful load refills the budget, so only failures in a row use it up.
        countReloadInterstitial = kRetries;
    } else if (event == AdEvent::LoadFailed) {
        Log::Info("interstitial load failed!");
        Run(Retry(&MediatorAds::countReloadInterstitial, &MediatorAds::LoadInterstitial));
    } else {
        Log::Info(event == AdEvent::Hidden ? "interstitial hidden!" : "interstitial display failed!");
        // Asks for the next ad without touching the retry budget, as no load has failed here.
        Run(ReloadInterstitial());
    }
}

// The member pointers let both units share this routine while each spends its own counter. From a
// budget of 3, a unit that keeps failing is loaded four times in all, with 10 seconds before each
// retry, and the fourth failure ends it.
Routine MediatorAds::Retry(int MediatorAds::*budget, void (MediatorAds::*load)()) {
    co_await EndOfFrame();
    if (this->*budget <= 0) co_return;
    // Spent before the wait, so another failure during those seconds sees the lower count.
    --(this->*budget);
    co_await Seconds(kRetrySeconds);
    (this->*load)();
}

Routine MediatorAds::ReloadInterstitial() {
    co_await EndOfFrame();
    LoadInterstitial();
}

// Takes its own copy of the record, since the reference from the signal may be gone once the
// routine resumes.
Routine MediatorAds::ReportRevenue(AdRevenue paid) {
    co_await EndOfFrame();
    AnalyticsLog::LogEvent("ad_impression", {{"ad_platform", service_->Name()},
                                             {"ad_source", paid.network},
                                             {"ad_unit_name", paid.unit},
                                             {"ad_format", paid.format},
                                             {"value", paid.revenue},
                                             {"currency", "USD"}});
}

}  // namespace redoubt
