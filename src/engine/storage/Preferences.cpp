#include "engine/storage/Preferences.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct KeptHash {
    std::size_t operator()(const PreferenceKey& key) const noexcept { return key.hash; }
};

struct Entry {
    std::optional<PreferenceValue> value;  // Empty once deleted.
    bool isChanged = false;
};

using Entries = std::unordered_map<PreferenceKey, Entry, KeptHash>;

struct Store {
    Entries entries;
    std::vector<Entries::value_type*> changed;

    void Write(Entries::value_type& item, std::optional<PreferenceValue> value) {
        Entry& entry = item.second;
        if (entry.value == value) return;
        entry.value = std::move(value);
        if (!std::exchange(entry.isChanged, true)) changed.push_back(&item);
    }
};

template <class T, class Fallback>
T Get(const PreferenceKey& key, Fallback fallback) {
    const T* value = std::get_if<T>(Preferences::Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

const PreferenceValue* Preferences::Find(const PreferenceKey& key) {
    const Entries& entries = AppState<Store>().entries;
    const auto found = entries.find(key);
    return found != entries.end() && found->second.value ? &*found->second.value : nullptr;
}

int Preferences::GetInt(const PreferenceKey& key, int fallback) {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(const PreferenceKey& key, float fallback) {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(const PreferenceKey& key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

void Preferences::DeleteKey(const PreferenceKey& key) {
    auto& store = AppState<Store>();
    const auto found = store.entries.find(key);
    if (found != store.entries.end()) store.Write(*found, std::nullopt);
}

void Preferences::DeleteAll() {
    auto& store = AppState<Store>();
    for (auto& item : store.entries) store.Write(item, std::nullopt);
}

void Preferences::Set(const PreferenceKey& key, PreferenceValue value) {
    auto& store = AppState<Store>();
    store.Write(*store.entries.try_emplace(key).first, std::move(value));
}

void Preferences::Load(PreferenceKey key, PreferenceValue value) {
    AppState<Store>().entries.try_emplace(std::move(key), Entry{std::move(value)});
}

std::vector<std::pair<std::string, PreferenceValue>> Preferences::All() {
    std::vector<std::pair<std::string, PreferenceValue>> all;
    for (const auto& [key, entry] : AppState<Store>().entries) {
        if (entry.value) all.emplace_back(key.text, *entry.value);
    }
    std::ranges::sort(all, {}, &std::pair<std::string, PreferenceValue>::first);
    return all;
}

std::vector<PreferenceChange> Preferences::Changes() {
    std::vector<PreferenceChange> changes;
    for (const auto* item : AppState<Store>().changed) {
        changes.push_back({item->first.text, item->second.value ? &*item->second.value : nullptr});
    }
    return changes;
}

void Preferences::ForgetChanges() {
    auto& store = AppState<Store>();
    for (auto* item : store.changed) item->second.isChanged = false;
    store.changed.clear();
}

}  // namespace redoubt
