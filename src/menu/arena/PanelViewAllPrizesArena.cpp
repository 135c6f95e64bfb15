/*
 * Opens the ladder in two passes. The rows are first filled from the bots as they stand and the
 * view scrolls to the player's row; then a routine lets the ladder swap the bots' places or waves
 * and fills the rows again. Rows are made on demand and reused.
 */
#include "menu/arena/PanelViewAllPrizesArena.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "menu/arena/ArenaSeason.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(PanelViewAllPrizesArena);

void PanelViewAllPrizesArena::OnEnable() {
    const TypeRank rank = ArenaSeason::Rank();
    iconRank.SetPicture(EmblemOf(rank));
    FillRows();
    // Needs the rows to exist, so it follows FillRows. Place 1 is row 0.
    content.SetOffset(content.OffsetOf(itemRankArenas[ArenaSeason::Place() - 1]->Sibling<Widget>()));
    Run(Refresh());
}

Routine PanelViewAllPrizesArena::Refresh() {
    SO_RankBotData& ladder = SO_RankBotData::Shared();
    const int place = ArenaSeason::Place();
    const int wave = GameDatas::GetHighestWaveInRank(ArenaSeason::Rank());
    if (isResetRank) {
        co_await ladder.SwapBotRanks(place, wave);
    } else {
        co_await ladder.SwapWaveBotRanks(place, wave);
    }
    FillRows();
}

void PanelViewAllPrizesArena::FillRows() {
    const std::vector<BotData>& bots = SO_RankBotData::Shared().botList;
    while (itemRankArenas.size() < bots.size()) {
        itemRankArenas.push_back(&Layout::Instantiate<ItemRankArena>(itemRankArena, content.node));
    }
    // Rows are found by place, not by list order, so places must lie between 1 and the number of
    // bots: a bot at place 3 goes to row 2.
    for (const BotData& bot : bots) itemRankArenas[bot.indexRank - 1]->SetData(bot);
}

}  // namespace redoubt
