#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace redoubt {

/// One value of an authored JSON table. Whatever is missing or of the wrong kind throws an `AssetError`
/// that names the file and the item. Read a table once, into plain records. A table remembers which members
/// were read, so that a key that its reader has no use for, a misspelt one above all, can be named too.
class Table {
public:
    /// Reads an asset such as "data/cards.json". Comments are allowed.
    static Table Load(std::string_view asset);
    static Table Parse(std::string_view text, std::string_view fileName);

    /// The asset, or the name that the text was parsed under.
    const std::string& File() const;

    bool Has(std::string_view key) const;
    Table operator[](std::string_view key) const;
    std::vector<Table> Items() const;
    /// An object's members, in the order of the file. Each counts as read, so a reader that takes them all
    /// checks their keys itself (`RequireKeysAre`, `RequireKeysAmong`), or a misspelt one would pass.
    std::vector<std::pair<std::string, Table>> Members() const;

    bool IsNumber() const;
    bool IsList() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    std::string Text() const;
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    std::vector<float> Floats() const;
    std::vector<int> Ints() const;

    /// A number that play can use, such as a price, a prize or a count: one below the bound is named.
    int IntAtLeast(int least) const;
    std::vector<int> IntsAtLeast(int least) const;
    float FloatAtLeast(float least) const;
    float FloatAbove(float bound) const;

    /// The name of a picture, "icons/wave" for the asset "art/icons/wave.svg", which must exist.
    std::string PictureName() const;
    /// The name, when it is that of a picture; else names this item.
    std::string RequirePicture(std::string name) const;

    template <NamedEnum E>
    E Enum() const {
        return static_cast<E>(EnumValue(EnumTableOf(E{})));
    }

    /// Throws an `AssetError` for a member whose key is none of the enum's names, such as a misspelt row.
    template <NamedEnum E>
    void RequireKeysAre() const {
        RequireKeysIn(EnumTableOf(E{}));
    }

    /// Throws an `AssetError` for a member whose key is not among the names, which are `what` ("rows that a
    /// layout names").
    void RequireKeysAmong(const std::set<std::string>& names, std::string_view what) const;

    /// Reads every item of a list with `read`.
    template <class Read>
    auto Map(Read read) const {
        std::vector<decltype(read(*this))> records;
        for (const Table& item : Items()) records.push_back(read(item));
        return records;
    }

    /// Throws an `AssetError` naming the first member, here or further in, that nothing has read.
    void RequireAllRead() const;

    /// Throws an `AssetError` about this item unless the rule holds.
    void Require(bool holds, std::string_view rule) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Table(std::shared_ptr<const Document> document, const void* value, std::string path);
    int EnumValue(const EnumTable& members) const;
    void RequireKeysIn(const EnumTable& members) const;

    std::shared_ptr<const Document> document_;
    const void* value_;  // The JSON library's value; opaque, to keep that library out of headers.
    std::string path_;
};

}  // namespace redoubt
