/*
 * Launches volleys of reward icons from a pool that grows on demand. ToCounter picks the target,
 * the longer Get starts the sound, the icons and the timed callbacks, and the shorter Get takes
 * one icon out of the pool. Each icon comes back through Return when it lands, so `objs` holds
 * only idle ones.
 */
#include "widgets/flight/ObjectUI_Fly_Manager.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "widgets/currency/CurrencyBar.h"
#include "widgets/currency/CurrencyContainer.h"
#include "widgets/flight/ObjectUI_Fly.h"

namespace redoubt {
namespace {

// The horizontal bar comes before the top one, and a bar that is disabled or lacks the currency is
// passed over. The battle's container is the last resort.
const Widget* CounterOf(CurrencyType type) {
    const CurrencyBar* const bars[] = {TopUI_Currency_Horizontal::instance(), TopUI_Currency::instance()};
    for (const CurrencyBar* bar : bars) {
        if (bar && bar->IsEnabled() && bar->IconOf(type)) return bar->IconOf(type);
    }
    const CurrencyContainer* container = CurrencyContainer::instance();
    return container ? &container->IconOf(type) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ObjectUI_Fly_Manager);

void ObjectUI_Fly_Manager::ToCounter(int amount, const Widget& from, CurrencyType type, Callback onComplete) {
    const Widget* counter = CounterOf(type);
    const Vec2 start = from.Centre();
    // With no counter at all, the icons fly to height 0 straight in line with their source.
    const Vec2 end = counter ? counter->Centre() : Vec2{start.x, 0};
    instance()->Get(amount, start, end, type, std::move(onComplete));
}

void ObjectUI_Fly_Manager::Get(int amount, Vec2 from, Vec2 to, CurrencyType type, Callback onComplete,
                               Callback onFirstObjectComplete) {
    AudioManager::PlaySoundStatic(type == CurrencyType::GOLD ? "coins" : "gems");
    // One icon flies before the loop starts, so an amount of 20 adds 19 more, and an amount of 0
    // still shows one.
    float soonest = Get(from, to, type);
    for (int i = 1; i < amount; ++i) soonest = std::min(soonest, Get(from, to, type));

    // Both callbacks run on timers of their own, not on a landing: this one after the longest
    // possible flight, 1.25 seconds, the other after the smallest estimate.
    if (onComplete) Tween::DelayedCall(*this, ObjectUI_Fly::kLongestFlight, std::move(onComplete)).RealTime();
    if (onFirstObjectComplete)
        Tween::DelayedCall(*this, soonest, std::move(onFirstObjectComplete)).RealTime();
}

float ObjectUI_Fly_Manager::Get(Vec2 from, Vec2 to, CurrencyType type) {
    // An empty pool gets a new icon, so a volley larger than the starting stock still flies in
    // full.
    if (objs.empty()) AddIdleIcon();
    ObjectUI_Fly& icon = *objs.back();
    objs.pop_back();
    return icon.Fly(from, to, type, [this, &icon] { Return(icon); });
}

void ObjectUI_Fly_Manager::OnCreate() {
    // This override replaces the singleton's own OnCreate, which therefore has to be called by
    // hand.
    Singleton::OnCreate();
    for (int i = 0; i < amountObjectStart; ++i) AddIdleIcon();
}

void ObjectUI_Fly_Manager::AddIdleIcon() {
    objs.push_back(&Layout::InstantiateInactive(objUIFly, node).As<ObjectUI_Fly>());
}

void ObjectUI_Fly_Manager::Return(ObjectUI_Fly& icon) {
    icon.node.SetActive(false);
    objs.push_back(&icon);
}

}  // namespace redoubt
