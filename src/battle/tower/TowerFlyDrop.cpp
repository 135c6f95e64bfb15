#include "battle/tower/TowerFlyDrop.h"

#include "battle/flow/Stats.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// From this chance on, in percent, the box always comes.
constexpr float kCertainChance = 30;

}  // namespace

REGISTER_COMPONENT(TowerFlyDrop);

TowerFlyDrop::TowerFlyDrop() {
    const std::string names = Settings().Text("nameAnimDrops");
    for (const std::string_view name : Words(names)) nameAnimDrops.emplace_back(name);
}

void TowerFlyDrop::OnStart() {
    EventDispatcher::AddEvent(EventID::FinishWave, this, &TowerFlyDrop::ActiveAnim);
    EventDispatcher::AddEvent(EventID::OnLifeBoxAfterBoss, this, &TowerFlyDrop::ActiveAnim);
    animator.onEvent.Connect(*this, [this](std::string_view, std::string_view) { ClaimItemDrop(); });
}

void TowerFlyDrop::ActiveAnim() {
    if (!GameDatas::IsUnlockClusterUpgrader(UpgraderCategory::WORKSHOP_LIFE_BOX)) return;
    // Starting over would keep a box from ever landing when the waves are short.
    if (animator.IsPlaying()) return;

    const float chance =
        Stats::Workshop(UpgraderID::lifebox_change) + Stats::Lab(IdSubjectType::LIFEBOX_CHANGE) / 100;
    // The last name is the crate's resting state, which no drop plays.
    if (chance >= kCertainChance || Extensions::Chance(chance))
        animator.Play(nameAnimDrops[Random::Range(0, static_cast<int>(nameAnimDrops.size()) - 1)]);
}

void TowerFlyDrop::ClaimItemDrop() {
    AudioManager::PlaySoundStatic("life_box");
    EventDispatcher::PostEvent(EventID::OnClaimItemLifeBoxDrop, 0);
}

}  // namespace redoubt
