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

/// A list of records that is read and written whole. A damaged one in the preferences reads as empty, and its
/// text is kept aside in the data folder before anything replaces it. A file is judged by `ReadsWhole` as the
/// save is opened, so that a damaged one puts the whole save back to its last good copy.
template <class Item>
class StoredList {
public:
    constexpr StoredList(std::string_view name, ListPlace place, std::string_view warningWhenDamaged = "")
        : name_(name), place_(place), warning_(warningWhenDamaged) {}

    std::string_view Name() const { return name_; }
    /// Whether a stored text reads whole as such a list.
    bool ReadsWhole(std::string_view text) const;

    /// Nothing when no list is stored.
    std::optional<ItemList<Item>> Load() const;
    void Save(const ItemList<Item>& list) const;
    void Append(const Item& item) const;
    void Delete() const;

private:
    std::optional<std::string> ReadText() const;
    /// Throws when the text is not such a list.
    ItemList<Item> Parse(const std::string& text) const;
    void Write(const ItemList<Item>& list) const;
    void KeepAsideIfDamaged() const { Load(); }

    std::string_view name_;
    ListPlace place_;
    std::string_view warning_;
};

}  // namespace redoubt
