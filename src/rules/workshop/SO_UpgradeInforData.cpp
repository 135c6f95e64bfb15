/*
 * Computes a stat's value and prices from quadratic curves over its level. For a value, the stored
 * curve first gains its step-ups, is then evaluated, and last grows by the lab's bonus. A workshop
 * price steepens its curve too, with one exception, and loses the lab's discount, while a battle
 * price uses its stored curve as it is. The switches at the top choose the step-ups and the lab
 * subject, and a case they leave out gets none. The lab is asked anew on each call, so a result
 * can change while the level stays the same.
 */
#include "rules/workshop/SO_UpgradeInforData.h"

#include <optional>

#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/common/Prices.h"
#include "rules/lab/LabInforCtrl.h"

namespace redoubt {
namespace {

/// What a value curve's x, y and z gain, each for every so many levels.
struct StepUps {
    // Both steps of a coefficient add up: at level 50, x has gained `xEvery10` five times and
    // `xEvery50` once.
    float xEvery10, xEvery50;
    float yEvery5, yEvery20;
    float zEvery10, zEvery30;
};

std::optional<StepUps> StepUpsOf(UpgraderID id) {
    switch (id) {
        case UpgraderID::attack_damage: return StepUps{0.004f, 0.02f, 0.2f, 0.8f, 0.1f, 2};
        case UpgraderID::health: return StepUps{0.1f, 0.5f, 5, 20, 20, 40};
        case UpgraderID::generation: return StepUps{0.05f, 0.25f, 0.5f, 2, 0.1f, 0.2f};
        case UpgraderID::damage_reduce: return StepUps{0.003f, 0.015f, 0.05f, 0.2f, 0.02f, 0.04f};
        default: return std::nullopt;
    }
}

// A stat missing here gets no lab bonus: `LabShare` turns the empty result into 0, and the value
// is multiplied by 1.
std::optional<IdSubjectType> BonusSubjectOf(UpgraderID id) {
    using enum IdSubjectType;
    switch (id) {
        case UpgraderID::attack_damage: return ATK_DAMAGE;
        case UpgraderID::attack_range: return ATTACK_RANGE_ADD;
        case UpgraderID::attack_speed: return SPEED_ATTACK_ADDED;
        case UpgraderID::critical_shot_damage: return CRITICAL_DAMAGE;
        case UpgraderID::health: return HEALTH;
        case UpgraderID::generation: return HEALTH_REGEN;
        case UpgraderID::bomb_damage: return BOMB_DAMAGE;
        case UpgraderID::satellite_damage: return SATELLITE_DAMAGE;
        case UpgraderID::gold_bonus_each_wave: return GOLD_PER_WAVE;
        case UpgraderID::damage_resistance: return DAMAGE_RESISTANCE;
        case UpgraderID::lifebox_change: return LIFEBOX_CHANGE;
        case UpgraderID::lifebox_max_hp: return LIFEBOX_MAX_HP;
        case UpgraderID::lifebox_hp_amount: return LIFEBOX_HP_AMOUNT;
        case UpgraderID::gold_per_kill: return GOLD_PER_KILL;
        case UpgraderID::coin_per_kill: return COIN_PER_KILL;
        case UpgraderID::coin_per_wave: return COIN_PER_WAVE;
        case UpgraderID::damage_reduce: return DAMAGE_REDUCE;
        case UpgraderID::damage_range: return DAMAGE_RANGE;
        case UpgraderID::impulse_wave_size: return IMPUSLE_WAVE_SIZE;
        default: return std::nullopt;
    }
}

std::optional<IdSubjectType> DiscountSubjectOf(UpgraderGroupID group) {
    switch (group) {
        case UpgraderGroupID::ATTACK: return IdSubjectType::UPGRADE_ATTACK_DISCOUNT;
        case UpgraderGroupID::DEFENSE: return IdSubjectType::UPGRADE_DEFENSE_DISCOUNT;
        case UpgraderGroupID::RESOURCE: return IdSubjectType::UPGRADE_GOLD_DISCOUNT;
        default: return std::nullopt;
    }
}

/// The subject's current percent as a fraction; 0 without a subject.
float LabShare(std::optional<IdSubjectType> subject) {
    return subject ? GameActor::Cfg().labCtrl.GetCurrentProperty(*subject) / 100 : 0;
}

}  // namespace

std::string SO_UpgradeInforData::Name() const {
    return LanguageManager::GetText(TextID);
}

std::string SO_UpgradeInforData::Description() const {
    return LanguageManager::GetText("desc_" + TextID);
}

float SO_UpgradeInforData::GetProperty(int level) const {
    const float value = Extensions::QuadraticEquation(CalculatePropertyUpgrade(upgraderID, level), level);
    // The bonus scales the whole value, not the curve's coefficients: a lab property of 20 turns a
    // value of 50 into 60.
    return (1 + LabShare(BonusSubjectOf(upgraderID))) * value;
}

// The step-ups follow the id passed in, but the curve they are added to is this record's own, so
// the two should belong to the same stat.
Vec3 SO_UpgradeInforData::CalculatePropertyUpgrade(UpgraderID id, int level) const {
    const std::optional<StepUps> gain = StepUpsOf(id);
    if (!gain) return property;

    // The integer division is what makes the gains come in steps. For attack_damage at level 25, x
    // gains 2 * 0.004 = 0.008, y gains 5 * 0.2 + 1 * 0.8 = 1.8 and z gains 2 * 0.1 = 0.2.
    const auto every = [level](int levels) { return static_cast<float>(level / levels); };
    return {property.x + gain->xEvery10 * every(10) + gain->xEvery50 * every(50),
            property.y + gain->yEvery5 * every(5) + gain->yEvery20 * every(20),
            property.z + gain->zEvery10 * every(10) + gain->zEvery30 * every(30)};
}

int SO_UpgradeInforData::GetPriceItemUpgradeBase(int level) const {
    const Vec3 curve =
        upgraderID == UpgraderID::damage_reduce ? price_base : SteppedPriceCurve(price_base, level);
    // The fraction is dropped before the discount, not after it: a curve value of 105.7 with a 10
    // percent discount gives 105 * 0.9 = 94.5, which then goes to `ToPrice`.
    const float base = std::trunc(Extensions::QuadraticEquation(curve, level));
    return ToPrice(base * (1 - LabShare(DiscountSubjectOf(upgraderGroupID))));
}

int SO_UpgradeInforData::GetPriceItemUpgradeInGame(int level) const {
    return ToPrice(Extensions::QuadraticEquation(price_ingame, level));
}

}  // namespace redoubt
