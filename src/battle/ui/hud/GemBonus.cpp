/*
 * Cycles between waiting, offering and granting a gem reward for a watched video. The next wait
 * starts only from a grant, so an offer stays open until taken and unclaimed ones do not pile up.
 */
#include "battle/flow/GamePlayManager.h"
#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/WatchAds.h"
#include "state/GameDatas.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {

/// A few free gems, offered after every five minutes of battle.
class GemBonus : public GameActor {
    static constexpr float FiveMinutesOpenGemReward = 300;
    static constexpr int kGems = 5;

    void OnStart() override { Run(OfferLater()); }

    Routine OfferLater() {
        co_await Seconds(FiveMinutesOpenGemReward);
        isOpenGemReward = true;
        animGemReward.Play("Open");
    }

    void BonusGemReward() {
        // The offer is closed in `Grant`, not here: a video that never calls back leaves it open
        // for another try.
        if (isOpenGemReward) WatchAds::WatchRewardedVideo([this] { Grant(); }, "Bonus Gem Reward");
    }

    void Grant() {
        isOpenGemReward = false;
        GameDatas::Gem.Add(kGems);
        // The gems also count towards the battle's own tally, so 10 won so far become 15.
        GPm()->SetGemInGame(GPm()->GemInGame() + kGems);
        ObjectUI_Fly_Manager::ToCounter(kGems, buttonBonusGem, CurrencyType::GEM);
        animGemReward.Play("Close");
        Run(OfferLater());
    }

    Button& buttonBonusGem = Bind("buttonBonusGem", "BonusGemReward", &GemBonus::BonusGemReward);
    Animator& animGemReward = Sibling<Animator>();
    bool isOpenGemReward = false;
};

REGISTER_COMPONENT(GemBonus);

}  // namespace redoubt
