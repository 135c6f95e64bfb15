/*
 * Turns lists of records into JSON text and back, and keeps them either in a file or in the
 * preferences. Reading goes from ReadText through Parse to FromJson, and writing from ToJson
 * through Write, with ForEachField giving both directions the same fields. Any fault in the text
 * surfaces as an exception, which ReadsWhole answers with false and Load with an empty list. Save,
 * Append and Delete all pass through Load first, because that is where damaged text gets set
 * aside.
 */
#include "state/lists/StoredList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "state/lists/ItemDailyQuestData.h"
#include "state/lists/ItemData.h"
#include "state/lists/ItemHistoryArenaData.h"
#include "state/lists/ItemTechSystemData.h"
#include "state/lists/RelicData.h"

namespace redoubt {
namespace {

using Json = nlohmann::ordered_json;

// Each record's fields, in their stored order. One list serves both reading and writing.

void ForEachField(ItemData& item, auto visit) {
    // These names are the stored format. Reading demands every one of them, so a renamed or added
    // field makes records saved earlier count as damaged.
    visit("IndexWave", item.IndexWave);
    visit("Category", item.Category);
    visit("World", item.World);
}

void ForEachField(ItemDailyQuestData& item, auto visit) {
    visit("countQuest", item.countQuest);
    visit("dailyQuestType", item.dailyQuestType);
    visit("dailyQuestSpecialType", item.dailyQuestSpecialType);
}

void ForEachField(ItemHistoryArenaData& item, auto visit) {
    visit("typeRank", item.typeRank);
    visit("maxWave", item.maxWave);
    visit("time", item.time);
    visit("indexRank", item.indexRank);
}

void ForEachField(RelicData& item, auto visit) {
    visit("typeRelic", item.typeRelic);
    visit("typeRarityRelic", item.typeRarityRelic);
    visit("numberPercent", item.numberPercent);
    visit("icon", item.icon);
    visit("desc", item.desc);
}

void ForEachField(ItemTechSystemData& item, auto visit) {
    visit("typeRarityTech", item.typeRarityTech);
    visit("typeTech", item.typeTech);
    visit("typeClassTechSystem", item.typeClassTechSystem);
    visit("level", item.level);
    visit("isUniqueEffect", item.isUniqueEffect);
    visit("uniqueTech", item.uniqueTech);
}

template <class T>
void ReadField(const Json& value, T& field) {
    value.get_to(field);
}

// Reads through double so that a whole number written as 3.0 is accepted as well as 3. Text in its
// place throws.
void ReadField(const Json& value, int& field) {
    field = ToInt(value.get<double>());
}

template <NamedEnum E>
void ReadField(const Json& value, E& field) {
    field = static_cast<E>(ToInt(value.get<double>()));
    // A cast accepts any number, so membership is checked afterwards. An unknown one makes the
    // whole list unreadable instead of letting a nameless value into the game.
    if (std::ranges::count(EnumValues<E>(), field) == 0) throw std::out_of_range("no such member");
}

template <class Item>
Json ToJson(const ItemList<Item>& list) {
    Json items = Json::array();
    // Copies each record because ForEachField takes a reference it may write through, and the list
    // here is const.
    for (Item item : list.items) {
        Json& record = items.emplace_back();
        ForEachField(item, [&](const char* name, const auto& field) { record[name] = field; });
    }
    return {{"items", std::move(items)}};
}

/// Throws when the text is not such a list.
template <class Item>
ItemList<Item> FromJson(const std::string& text) {
    const Json document = Json::parse(text);
    ItemList<Item> list;
    // Asking for an array by type makes a null or a single number under items throw. Iterating
    // over the value directly would take null for an empty list.
    for (const Json& record : document.at("items").get_ref<const Json::array_t&>()) {
        ForEachField(list.items.emplace_back(),
                     [&](const char* name, auto& field) { ReadField(record.at(name), field); });
    }
    return list;
}

}  // namespace

template <class Item>
bool StoredList<Item>::ReadsWhole(std::string_view text) const {
    try {
        Parse(std::string(text));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class Item>
std::optional<ItemList<Item>> StoredList<Item>::Load() const {
    const std::optional<std::string> text = ReadText();
    // Nothing stored stays distinct from damaged text, which gives an empty list.
    if (!text) return std::nullopt;
    try {
        return Parse(*text);
    } catch (const std::exception&) {
        Log::Error(warning_.empty() ? std::string(name_) + " is damaged, and reads as empty" : warning_);
        // Has to happen before returning, since the caller's next write replaces the text. What is
        // kept is the raw form, still in Base64 for a preference.
        DataFiles::KeepAside(name_, *text);
        return ItemList<Item>();
    }
}

template <class Item>
void StoredList<Item>::Save(const ItemList<Item>& list) const {
    KeepAsideIfDamaged();
    Write(list);
}

template <class Item>
void StoredList<Item>::Append(const Item& item) const {
    // Load has already set damaged text aside, so Write is called directly and not Save, which
    // would read the list again. With nothing stored, the result is a list of one record.
    ItemList<Item> list = Load().value_or(ItemList<Item>());
    list.items.push_back(item);
    Write(list);
}

template <class Item>
void StoredList<Item>::Delete() const {
    KeepAsideIfDamaged();
    if (place_ == ListPlace::File) {
        DataFiles::Delete(name_);
    } else {
        Preferences::DeleteKey(name_);
    }
}

template <class Item>
ItemList<Item> StoredList<Item>::Parse(const std::string& text) const {
    // A failed decode throws from value(), and so counts as damage just as broken JSON does.
    return FromJson<Item>(place_ == ListPlace::File ? text : Base64::Decode(text).value());
}

template <class Item>
std::optional<std::string> StoredList<Item>::ReadText() const {
    if (place_ == ListPlace::File) return DataFiles::Read(name_);
    return Preferences::HasKey(name_) ? std::optional(Preferences::GetString(name_)) : std::nullopt;
}

template <class Item>
void StoredList<Item>::Write(const ItemList<Item>& list) const {
    if (place_ == ListPlace::File) {
        // The text is complete before the write begins, so if dump throws on invalid UTF-8, the
        // stored list is still untouched.
        DataFiles::Write(name_, ToJson(list).dump(4));
    } else {
        Preferences::SetString(name_, Base64::Encode(ToJson(list).dump()));
    }
}

// The members are defined in this source file, so a new record type needs a line here, besides its
// ForEachField, to link.
template class StoredList<ItemData>;
template class StoredList<ItemDailyQuestData>;
template class StoredList<ItemHistoryArenaData>;
template class StoredList<ItemTechSystemData>;
template class StoredList<RelicData>;

}  // namespace redoubt
