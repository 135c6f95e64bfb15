#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Table.h"

namespace redoubt {

/// Owns the records of one authored table and finds each by its id in constant time. Records never move.
template <NamedEnum Id, class Record>
class Catalog {
public:
    /// Takes the record that was read from `row`. Its id must be new.
    const Record& Add(const Table& row, Id id, std::unique_ptr<Record> record) {
        row.Require(!Find(id), "repeats " + EnumName(id));
        if (Index(id) >= records_.size()) records_.resize(Index(id) + 1);
        records_[Index(id)] = std::move(record);
        return *records_[Index(id)];
    }
    const Record& Add(const Table& row, Id id, Record record) {
        return Add(row, id, std::make_unique<Record>(std::move(record)));
    }

    /// Fails unless every id has a record, but for the one that stands for "none".
    void RequireComplete(const Table& table, std::optional<Id> none = {}) const {
        for (const Id id : EnumValues<Id>()) table.Require(Find(id) || id == none, "lacks " + EnumName(id));
    }

    const Record* Find(Id id) const {
        return Index(id) < records_.size() ? records_[Index(id)].get() : nullptr;
    }

    const Record& operator[](Id id) const {
        const Record* record = Find(id);
        if (!record) throw std::out_of_range("no record for " + EnumName(id));
        return *record;
    }

    /// In the order of the ids.
    std::vector<const Record*> All() const {
        std::vector<const Record*> all;
        for (const auto& record : records_) {
            if (record) all.push_back(record.get());
        }
        return all;
    }

private:
    static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

    std::vector<std::unique_ptr<Record>> records_;
};

/// A row with `"offered": false` has a record, but no list shows it to the player.
inline bool IsOffered(const Table& row) {
    return !row.Has("offered") || row["offered"].Bool();
}

}  // namespace redoubt
