/*
 * Defines the counters for five stored currencies from one template. The base class ties a counter
 * to its event, and the template supplies the balance to read, so a new currency needs an alias
 * and a registration.
 */
#include "widgets/currency/BaseCurrencyUI.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

// `balance` is a reference parameter, fixed at compile time to one stored object; its value is
// still read afresh at each refresh.
template <const auto& balance, EventID changed>
class StoredCurrencyUI : public BaseCurrencyUI {
public:
    StoredCurrencyUI() : BaseCurrencyUI(changed) {}

private:
    void OnRefresh() override { txtCurrency.SetText(Extensions::FormatNumber(balance())); }
};

using GoldUI = StoredCurrencyUI<GameDatas::Gold, EventID::OnGoldChanged>;
using GemUI = StoredCurrencyUI<GameDatas::Gem, EventID::OnGemChanged>;
using PowerStoneUI = StoredCurrencyUI<GameDatas::PowerStone, EventID::OnPowerStoneChanged>;
using TouramentUI = StoredCurrencyUI<GameDatas::Tourament, EventID::OnTouramentChanged>;
using BadgeUI = StoredCurrencyUI<GameDatas::Badges, EventID::OnBadgesChanged>;

REGISTER_COMPONENT(GoldUI);
REGISTER_COMPONENT(GemUI);
REGISTER_COMPONENT(PowerStoneUI);
REGISTER_COMPONENT(TouramentUI);
REGISTER_COMPONENT(BadgeUI);

}  // namespace

void BaseCurrencyUI::OnCreate() {
    // OnRefresh is pure virtual here, so the call through this member pointer reaches the derived
    // counter's version.
    EventDispatcher::AddEvent(changed_, this, &BaseCurrencyUI::OnRefresh);
}

}  // namespace redoubt
