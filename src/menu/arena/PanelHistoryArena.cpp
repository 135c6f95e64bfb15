/*
 * Lists the player's recorded arena battles, one row for each stored record. Each time the panel
 * is enabled it loads the whole list but builds rows only for the records past those already
 * shown, so reopening it adds new battles without repeating old ones. A row is filled once, when
 * it is created.
 */
#include <fmt/core.h>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/arena/ArenaPanel.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The record of one arena battle.
class ItemHistoryArena : public Component {
public:
    void SetData(const ItemHistoryArenaData& record) {
        iconRank.SetPicture(EmblemOf(record.typeRank));
        txtRank.SetText(NameOf(record.typeRank));
        txtMaxWave.SetText(LanguageManager::Format("max_wave_x", record.maxWave));
        txtDesc.SetText(LanguageManager::Format("you_finished_at_rank_x", record.indexRank));
        // A time that doesn't parse leaves the date label as it was, while the rest of the row is
        // still filled.
        if (const std::optional<DateTime> time = DateTime::ParseIso(record.time)) {
            txtDate.SetText(fmt::format("{}/{}/{}", time->Day(), time->Month(), time->Year()));
        }
    }

private:
    Image& iconRank = Find<Image>("iconRank");
    Label& txtRank = Find<Label>("txtRank");
    Label& txtMaxWave = Find<Label>("txtMaxWave");
    Label& txtDate = Find<Label>("txtDate");
    Label& txtDesc = Find<Label>("txtDesc");
};

/// The list of the battles in which the player set a record, oldest first.
class PanelHistoryArena : public ArenaPanel {
    void OnEnable() override {
        // A missing history counts as an empty list, which shows the note in place of the content.
        const std::vector<ItemHistoryArenaData> records =
            GameDatas::LoadAllHistoryArenas().value_or(AllHistoryArenaData{}).items;
        // The stored list only ever grows.
        for (; totalHistoryArea < records.size(); ++totalHistoryArea) {
            Layout::Instantiate<ItemHistoryArena>(itemHistoryArena, content)
                .SetData(records[totalHistoryArea]);
        }
        emptyNote.SetActive(records.empty());
        content.SetActive(!records.empty());
    }

    const std::string itemHistoryArena = Settings().Text("itemHistoryArena");
    Node& content = Find("content");
    Node& emptyNote = Find("emptyNote");
    // Rows built so far, and so the index of the next record to add: with 3 rows and 5 records,
    // the loop adds records 3 and 4.
    std::size_t totalHistoryArea = 0;
};

REGISTER_COMPONENT(ItemHistoryArena);
REGISTER_COMPONENT(PanelHistoryArena);

}  // namespace redoubt
