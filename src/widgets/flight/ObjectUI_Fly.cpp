/*
 * Sends one reward icon along a path through a random middle point, then calls back so that its
 * owner can take it back.
 */
#include "widgets/flight/ObjectUI_Fly.h"

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/tween/Tween.h"

namespace redoubt {
namespace {

constexpr float kSpread = 150;
constexpr float kEstimatedSpeed = 900;

}  // namespace

REGISTER_COMPONENT(ObjectUI_Fly);

float ObjectUI_Fly::Fly(Vec2 from, Vec2 to, CurrencyType type, std::function<void()> onLanded) {
    // At most one picture is shown; a currency outside these four flies without one.
    obj_Gold.SetActive(type == CurrencyType::GOLD);
    obj_Gem.SetActive(type == CurrencyType::GEM);
    obj_PowerStone.SetActive(type == CurrencyType::POWER_STONE);
    obj_Badges.SetActive(type == CurrencyType::BADGES);
    node.SetActive(true);
    node.SetWorldPosition(from);

    // The bend lies within 150 units of the start, so the icons of one volley fan out before they
    // converge.
    const Vec2 middle = from + Random::Looks().InsideUnitCircle() * kSpread;
    Tween::Path(node, {from, middle, to}, Random::Looks().Range(kShortestFlight, kLongestFlight))
        .Ease(EaseFly)
        .RealTime()
        .OnComplete(std::move(onLanded));
    // Legs of 150 and 750 give 900 / 900 = 1 second, whatever duration was drawn for the tween
    // above.
    return (glm::distance(from, middle) + glm::distance(middle, to)) / kEstimatedSpeed;
}

}  // namespace redoubt
