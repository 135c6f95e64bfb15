/*
 * Reads each row into a card, stores it in the catalog that owns it, and then lists the offered
 * ones by rarity. The lists hold pointers into the catalog, which stay good because its records
 * never move.
 */
#include "rules/cards/SO_CardManager.h"
#include "engine/core/TableReaders.h"

#include <algorithm>

namespace redoubt {
namespace {

Card_SO ReadCard(const Table& row) {
    const std::string name = row["id"].Text();
    Card_SO card{.type = row["type"].Enum<TypeCard>(),
                 .id = row["id"].Enum<CardID>(),
                 .format = row["format"].Enum<Format>(),
                 .icon = row["id"].RequirePicture("cards/" + name),
                 .titleName = name + "_ID",
                 .describe = name + "_DES",
                 .stats = row["stats"].Floats()};
    row.Require(!card.stats.empty(), "needs a value for at least one level");
    // With the type `RARE`, for instance, the id must start with that same word, so a row filed
    // under the wrong rarity fails at load.
    row.Require(name.starts_with(EnumName(card.type)), "must have the rarity that its id begins with");
    return card;
}

}  // namespace

REGISTER_TABLE(SO_CardManager::kTable, SO_CardManager);

SO_CardManager::SO_CardManager(const Table& table) {
    for (const Table& row : table.Items()) {
        const Card_SO& card = cardInforDataDict.Add(row, row["id"].Enum<CardID>(), ReadCard(row));
        // A card that is not offered can still be found in `cardInforDataDict`, but every lookup
        // through the rarity lists misses it.
        if (IsOffered(row)) cardDicts[card.type].push_back(&card);
    }
    cardInforDataDict.RequireComplete(table, CardID::NONE);
}

CardList SO_CardManager::GetAllCard() const {
    CardList all;
    for (const auto& [type, cards] : cardDicts) all.insert(all.end(), cards.begin(), cards.end());
    return all;
}

const CardList* SO_CardManager::GetAllCardByType(TypeCard type) const {
    const auto found = cardDicts.find(type);
    return found == cardDicts.end() ? nullptr : &found->second;
}

// The rarity must be the card's own: only that list is searched, so a valid id with another type
// gives null.
const Card_SO* SO_CardManager::GetSingleCardByIdCard(TypeCard type, CardID id) const {
    const CardList* cards = GetAllCardByType(type);
    if (!cards) return nullptr;
    const auto found = std::ranges::find(*cards, id, &Card_SO::id);
    return found == cards->end() ? nullptr : *found;
}

}  // namespace redoubt
