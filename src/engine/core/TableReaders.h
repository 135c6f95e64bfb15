#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Table.h"

/// Names what reads the whole of an asset such as "data/cards.json", or of any asset in a folder such as
/// "animations/": a function of the table, or a record made from it. The start reads each table with it, and
/// play is handed what that reading made (`TableReaders::Records`), so what was checked is what plays.
#define REGISTER_TABLE(asset, reader) REGISTER_TABLE_AT(asset, reader, __LINE__)
#define REGISTER_TABLE_AT(asset, reader, line) REGISTER_TABLE_NAMED(asset, reader, line)
#define REGISTER_TABLE_NAMED(asset, reader, line)                                                          \
    static const bool kTableReader##line = ::redoubt::TableReaders::Add(asset, [](std::string_view file) { \
        static_cast<void>(::redoubt::TableReaders::Records(                                                \
            file, [](const ::redoubt::Table& table) { return reader(table); }));                           \
    })

namespace redoubt {

/// A reader for every table in "data/", and for the other folders of JSON that the game reads, so that the
/// start finds a mistake in any of them before a screen needs it; and the records that each reading made,
/// kept for the rest of the run.
class TableReaders {
public:
    /// Reads the asset into its records, and throws an `AssetError` for what is wrong in it.
    using Reader = void (*)(std::string_view asset);

    static bool Add(std::string_view asset, Reader reader);
    /// Reads every table with its reader. Throws an `AssetError` for the first mistake: a table in "data/"
    /// that no reader takes, a missing one, or one with a member that its reader left unread.
    static void CheckAll();

    /// What `read` made of the whole asset, read once a run: by the check at the start, or, where the start
    /// didn't run, on first use, with the same check of members left unread.
    template <class Read>
    static const auto& Records(std::string_view asset, Read read) {
        using Record = std::remove_cvref_t<std::invoke_result_t<Read, const Table&>>;
        if (const void* kept = Find(asset, typeid(Record))) return *static_cast<const Record*>(kept);
        const Table table = Table::Load(asset);
        auto records = std::make_shared<const Record>(read(table));
        table.RequireAllRead();
        return *static_cast<const Record*>(Keep(asset, std::move(records), typeid(Record)));
    }

    /// The same for a record that is made from the table itself.
    template <class Record>
    static const Record& Records(std::string_view asset) {
        return Records(asset, [](const Table& table) { return Record(table); });
    }

private:
    /// Null until the asset has been read. Throws when it was read into another kind of record.
    static const void* Find(std::string_view asset, const std::type_info& type);
    static const void* Keep(std::string_view asset, std::shared_ptr<const void> records,
                            const std::type_info& type);
};

}  // namespace redoubt
