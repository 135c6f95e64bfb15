#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/actors/Singleton.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

class ObjectUI_Fly;

/// Launches volleys of reward icons. They only decorate: the caller changes the balance.
class ObjectUI_Fly_Manager : public Singleton<ObjectUI_Fly_Manager> {
public:
    /// Called only while the scene lasts.
    using Callback = std::function<void()>;

    /// Flies a volley from a widget to the currency's counter, on whichever bar is on the screen.
    static void ToCounter(int amount, const Widget& from, CurrencyType type, Callback onComplete = {});

    /// Between two points of the canvas. `onComplete` comes when the slowest icon can have landed.
    void Get(int amount, Vec2 from, Vec2 to, CurrencyType type, Callback onComplete = {},
             Callback onFirstObjectComplete = {});
    /// Flies one icon and returns its flight estimate.
    float Get(Vec2 from, Vec2 to, CurrencyType type);

private:
    void OnCreate() override;
    void AddIdleIcon();
    void Return(ObjectUI_Fly& icon);

    std::string objUIFly = Settings().Text("objUIFly");
    int amountObjectStart = Settings().Int("amountObjectStart");
    std::vector<ObjectUI_Fly*> objs;
};

}  // namespace redoubt
