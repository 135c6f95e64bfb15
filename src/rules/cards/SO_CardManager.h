#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "rules/cards/Card_SO.h"
#include "rules/common/Catalog.h"

namespace redoubt {

using CardList = std::vector<const Card_SO*>;

/// The card table. Its lists hold the cards that a player can collect.
class SO_CardManager {
public:
    static constexpr std::string_view kTable = "data/cards.json";

    explicit SO_CardManager(const Table& table);

    /// From the commonest rarity to the rarest.
    CardList GetAllCard() const;
    /// These two give null when there is none.
    const CardList* GetAllCardByType(TypeCard type) const;
    const Card_SO* GetSingleCardByIdCard(TypeCard type, CardID id) const;

    Catalog<CardID, Card_SO> cardInforDataDict;

private:
    std::map<TypeCard, CardList> cardDicts;
};

}  // namespace redoubt
