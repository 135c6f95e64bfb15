/*
 * Draws one stat's row and keeps its values, price and state in step. Refresh takes one Offer from
 * the subclass and derives from it the two values, the discounted price and what is shown at the
 * maximum. CheckBalance then compares the subclass's balance with that stored price, and can run
 * alone when only the balance has changed. SetData and OnEnable both lead to Refresh.
 */
#include "widgets/upgrades/UpgradeRow.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Animator.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"
#include "framework/panels/Board_UIs.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/common/Prices.h"
#include "rules/relics/RelicsCtrl.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"
#include "widgets/upgrades/PopupUpgraderInfo.h"

namespace redoubt {
namespace {

std::optional<BonusTypeRelic> RelicBonusOf(UpgraderID id) {
    switch (id) {
        case UpgraderID::coin_per_kill:
        case UpgraderID::coin_per_wave: return BonusTypeRelic::Coins;
        case UpgraderID::attack_damage: return BonusTypeRelic::TowerDamage;
        case UpgraderID::health: return BonusTypeRelic::TowerHealth;
        case UpgraderID::dodge_chance:
        case UpgraderID::damage_return_power: return BonusTypeRelic::DefenseResistance;
        case UpgraderID::critical_shot_damage: return BonusTypeRelic::CritFactor;
        default: return std::nullopt;
    }
}

// The two percentages are added, not compounded: 10 and 5 take 15% off, so 200 comes to about 170
// before ToPrice.
int Discounted(int price) {
    const ConfigManager& cfg = GameActor::Cfg();
    const float percent = cfg.upgraderCtrl.GetStatCurrent(UpgraderID::discount_of_coin_price) +
                          cfg.cardCtrl.GetCurrentStat(CardID::EPIC_REDUCE_PRICE);
    return ToPrice((1 - percent / 100) * static_cast<float>(price));
}

}  // namespace

void UpgradeRow::SetData(const UpgradeCellData& data) {
    BaseUICellView::SetData(data);
    icon.SetPicture(Stat().icon);
    Refresh();
}

void UpgradeRow::Refresh() {
    // OnEnable can come before SetData, and Stat() dereferences this pointer unchecked.
    if (!_data.DataUpgrade) return;

    const Offer offer = CurrentOffer();
    id_Text.SetText(Stat().Name());
    ShowValues(NumberAt(offer.level), NumberAt(offer.nextLevel));
    // Set before CheckBalance runs, since that compares the balance with this field.
    currentPrice = Discounted(offer.price);
    priceText.SetText(Extensions::FormatNumber(currentPrice));

    btnUpgrader.node.SetActive(!offer.isMaxed);
    preview.SetActive(!offer.isMaxed);
    txtMaxUpgrade.SetActive(offer.isMaxed);
    CheckBalance();
    CheckUnlockItemUpgrade();
}

void UpgradeRow::CheckBalance() {
    const bool isShort = Balance() < static_cast<float>(currentPrice);
    disableBuy.SetActive(isShort);
    priceText.SetGreyed(isShort);
}

void UpgradeRow::ShowInfor() {
    if (auto* popup = Gui().OpenAndReturnBoard<PopupUpgraderInfo>(UiPanelType::PopupUpgraderInfo)) {
        popup->SetUp(Stat());
    }
}

bool UpgradeRow::IsUnlocked() const {
    const UpgraderCategory cluster = Stat().upgraderCategory;
    return cluster == UpgraderCategory::WORKSHOP_BASE || GameDatas::IsUnlockClusterUpgrader(cluster);
}

float UpgradeRow::FlatBonus() const {
    if (Stat().upgraderID != UpgraderID::gold_bonus_each_wave) return 0;
    return Cfg().cardCtrl.GetCurrentStat(CardID::RARE_GOLD_RWD);
}

int UpgradeRow::LevelAfterPurchase(int level) const {
    // With level 48, a count of 5 and a maximum of 50 this gives 50, not 53.
    return std::min(level + GameDatas::CountBuyXUpgrader(), Stat().maxLevel);
}

void UpgradeRow::ScaleUp() {
    // A row enabled again in mid-animation would otherwise have two tweens driving its scale.
    scaleTween.Kill();
    node.SetScale(0);
    scaleTween = Tween::Scale(node, 1, duration).Ease(EasingType::OutBack).RealTime();
}

void UpgradeRow::Celebrate() {
    AudioManager::PlaySoundStatic("purchase");
    Sibling<Animator>().Play("Bought");
}

void UpgradeRow::OnEnable() {
    ScaleUp();
    Refresh();
}

std::string UpgradeRow::NumberAt(int level) const {
    const UpgraderID id = Stat().upgraderID;
    // The card scales the stat but not the flat bonus, and the relic then applies to the sum: a
    // property of 10, a card bonus of 100 and a flat 3 give 23 before the relic.
    float value = FlatBonus() + Stat().GetProperty(level) * (1 + Cfg().cardCtrl.GetCardStatBonus(id) / 100);
    if (const auto bonus = RelicBonusOf(id)) value = Cfg().relicsCtrl.PercentRelic(*bonus, value);
    return Extensions::FormatCompactNumber(value);
}

}  // namespace redoubt
