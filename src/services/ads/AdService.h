#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace redoubt {

enum class AdEvent { Loaded, LoadFailed, Hidden, DisplayFailed };

/// What one showing of an ad earned, in US dollars.
struct AdRevenue {
    std::string network;
    std::string unit;
    std::string format;
    double revenue = 0;
};

/// What the game asks of an ad-mediation service. It reports on the main thread.
class AdService {
public:
    virtual ~AdService() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual void Load(const std::string& unit) = 0;

    /// With the id of the unit that it concerns.
    Signal<const std::string&, AdEvent> onEvent;
    Signal<const AdRevenue&> onRevenue;
};

/// The service that the game ships with: it never has an ad, and asks nobody for one.
class NoFillAdService : public AdService {
public:
    std::string Name() const override { return "none"; }
    void Initialize(std::function<void()> onReady) override { onReady(); }
    void Load(const std::string& unit) override { onEvent(unit, AdEvent::LoadFailed); }
};

}  // namespace redoubt
