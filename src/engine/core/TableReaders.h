#pragma once

#include <string_view>

#include "engine/core/Table.h"

/// Names what reads the whole of an asset such as "data/cards.json", or of any asset in a folder such as
/// "animations/", for the check at the start: a function of the table, or a record made from it.
#define REGISTER_TABLE(asset, reader) REGISTER_TABLE_AT(asset, reader, __LINE__)
#define REGISTER_TABLE_AT(asset, reader, line) REGISTER_TABLE_NAMED(asset, reader, line)
#define REGISTER_TABLE_NAMED(asset, reader, line)                        \
    static const bool kTableReader##line = ::redoubt::TableReaders::Add( \
        asset, [](const ::redoubt::Table& table) { static_cast<void>(reader(table)); })

namespace redoubt {

/// A reader for every table in "data/", and for the other folders of JSON that the game reads, so that the
/// start finds a mistake in any of them before a screen needs it.
class TableReaders {
public:
    /// Reads the whole table, records and all, and throws an `AssetError` for what is wrong in it.
    using Reader = void (*)(const Table&);

    static bool Add(std::string_view asset, Reader reader);
    /// Reads every table with its reader. Throws an `AssetError` for the first mistake: a table in "data/"
    /// that no reader takes, a missing one, or one with a member that its reader left unread.
    static void CheckAll();
};

}  // namespace redoubt
