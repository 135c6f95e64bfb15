#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Table.h"
#include "state/ids/CurrencyType.h"
#include "state/ids/LabCategory.h"
#include "state/ids/TypeBot.h"
#include "state/ids/TypeSong.h"

namespace redoubt {

/// An amount of a currency that the event's shop sells.
struct CurrencyPackConfig {
    CurrencyType currencyType{};
    float amount = 0;
    float badgePrice = 0;
    std::string picture;
};

/// What the event's shop sells. Every price is in badges.
struct EventShopTable {
    struct Bot {
        TypeBot typeBot{};
        float priceBadeges = 0;
        /// The lab cluster that opens with it.
        LabCategory labCategory{};
    };
    struct Song {
        TypeSong typeSong{};
        float priceBadeges = 0;
    };

    /// The game's table, loaded on first use.
    static const EventShopTable& Shared();

    static constexpr std::string_view kTable = "data/event_shop.json";

    explicit EventShopTable(const Table& table);

    float priceRare;
    float priceEpic;
    std::vector<Bot> bots;
    std::vector<Song> songs;
    std::vector<CurrencyPackConfig> packCurrenciesBig;
    std::vector<CurrencyPackConfig> packCurrenciesSmall;
};

}  // namespace redoubt
