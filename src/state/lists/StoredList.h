#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/lists/ItemList.h"

namespace redoubt {

enum class ListPlace {
    Preference,  ///< Base64 of compact JSON, under a plain key.
    File,        ///< Indented JSON, in the data folder.
};

/// A list of records that is read and written whole. A damaged one reads as empty, and its text is kept aside
/// in the data folder before anything replaces it.
template <class Item>
class StoredList {
public:
    constexpr StoredList(std::string_view name, ListPlace place, std::string_view warningWhenDamaged = "")
        : name_(name), place_(place), warning_(warningWhenDamaged) {}

    /// Nothing when no list is stored.
    std::optional<ItemList<Item>> Load() const;
    void Save(const ItemList<Item>& list) const;
    void Append(const Item& item) const;
    void Delete() const;

private:
    std::optional<std::string> ReadText() const;
    void Write(const ItemList<Item>& list) const;
    void KeepAsideIfDamaged() const { Load(); }

    std::string_view name_;
    ListPlace place_;
    std::string_view warning_;
};

}  // namespace redoubt
