#include "battle/flow/GamePlayManager.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "framework/helpers/Extensions.h"
#include "widgets/currency/BaseCurrencyUI.h"

namespace redoubt {

/// The gems won in this battle.
class GemUIInGame : public BaseCurrencyUI {
public:
    GemUIInGame() : BaseCurrencyUI(EventID::OnGemChanged_ingame) {}

private:
    void OnRefresh() override { txtCurrency.SetText(ToText(GPm()->GemInGame())); }
};

/// The gold won in this battle.
class GoldUIInGame : public BaseCurrencyUI {
public:
    GoldUIInGame() : BaseCurrencyUI(EventID::OnGoldChanged_ingame) {}

private:
    void OnRefresh() override { txtCurrency.SetText(Extensions::FormatNumber(GPm()->GoldInGame())); }
};

/// The battle's silver. Showing it hands out the starting amount, so it must stay shown to the end.
class SliverUIInGame : public BaseCurrencyUI {
public:
    SliverUIInGame() : BaseCurrencyUI(EventID::OnSilverChanged_ingame) {}

private:
    static constexpr float defaultSliverInGame = 50;

    void OnEnable() override {
        const int researched = ToInt(Stats::Lab(IdSubjectType::STARTING_COIN));
        GPm()->SetSliverInGame(static_cast<float>(researched) + defaultSliverInGame);
    }

    void OnRefresh() override { txtCurrency.SetText(Extensions::FormatNumber(GPm()->SliverInGame())); }
};

REGISTER_COMPONENT(GemUIInGame);
REGISTER_COMPONENT(GoldUIInGame);
REGISTER_COMPONENT(SliverUIInGame);

}  // namespace redoubt
