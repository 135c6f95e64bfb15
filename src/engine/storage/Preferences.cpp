/*
 * Keeps the preferences in a hash map held in the app state and tracks which entries the disk
 * hasn't seen yet. Reads and single writes reach their entry through `ItemOf`, which stores its
 * place in the key, and changes go through `Store::Write`, which queues an entry once. `Changes`
 * lists that queue for the commit, and `ForgetChanges` empties it, so it must run only after the
 * write has succeeded.
 */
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

/// Tells apart the stores of the app's runs, for the keys that remember their entry.
std::uint64_t lastStore = 0;

struct Store {
    /// Entries are never taken out, so that a key may keep its own.
    Entries entries;
    // Counts from 1, so a new key, whose `store_` is 0, matches no store.
    std::uint64_t id = ++lastStore;
    // Points into `entries`: an `unordered_map` doesn't move its elements when it grows.
    std::vector<Entries::value_type*> changed;

    // An equal value of the same type queues nothing, nor does deleting an absent entry. Int 1 and
    // float 1 differ, so that change is written.
    void Write(Entries::value_type& item, std::optional<PreferenceValue> value) {
        Entry& entry = item.second;
        if (entry.value == value) return;
        entry.value = std::move(value);
        if (!std::exchange(entry.isChanged, true)) changed.push_back(&item);
    }
};

template <class T, class Fallback>
T Get(const PreferenceKey& key, Fallback fallback) {
    // `get_if` gives null both for a null pointer and for another type, so a stored 2.5 read as an
    // int gives the fallback.
    const T* value = std::get_if<T>(Preferences::Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

struct PreferenceEntries {
    /// The key's entry, made empty if there was none.
    static Entries::value_type& ItemOf(const PreferenceKey& key) {
        Store& store = AppState<Store>();
        // An id from an earlier store means that `entry_` points into a map that is gone, so the
        // key is searched for again.
        if (key.store_ != store.id) {
            key.entry_ = &*store.entries.try_emplace(key).first;
            key.store_ = store.id;
        }
        return *static_cast<Entries::value_type*>(key.entry_);
    }
};

const PreferenceValue* Preferences::Find(const PreferenceKey& key) {
    const Entry& entry = PreferenceEntries::ItemOf(key).second;
    return entry.value ? &*entry.value : nullptr;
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
    AppState<Store>().Write(PreferenceEntries::ItemOf(key), std::nullopt);
}

void Preferences::DeleteAll() {
    auto& store = AppState<Store>();
    for (auto& item : store.entries) store.Write(item, std::nullopt);
}

void Preferences::Set(const PreferenceKey& key, PreferenceValue value) {
    AppState<Store>().Write(PreferenceEntries::ItemOf(key), std::move(value));
}

void Preferences::Load(PreferenceKey key, PreferenceValue value) {
    // A key read before the save was loaded has left an empty entry behind; one written since keeps its
    // value.
    Entry& entry = AppState<Store>().entries.try_emplace(std::move(key)).first->second;
    // `isChanged` covers an entry that was set and then deleted before the load: it is empty, yet
    // the old value mustn't come back.
    if (!entry.value && !entry.isChanged) entry.value = std::move(value);
}

std::vector<std::pair<std::string, PreferenceValue>> Preferences::All() {
    std::vector<std::pair<std::string, PreferenceValue>> all;
    for (const auto& [key, entry] : AppState<Store>().entries) {
        if (entry.value) all.emplace_back(key.text, *entry.value);
    }
    std::ranges::sort(all, {}, &std::pair<std::string, PreferenceValue>::first);
    return all;
}

std::vector<std::string> Preferences::KeysAskedFor() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : AppState<Store>().entries) keys.push_back(key.text);
    std::ranges::sort(keys);
    return keys;
}

// The changes point into the store, so use them before an entry is written again.
std::vector<PreferenceChange> Preferences::Changes() {
    std::vector<PreferenceChange> changes;
    for (const auto* item : AppState<Store>().changed) {
        changes.push_back({item->first.text, item->second.value ? &*item->second.value : nullptr});
    }
    return changes;
}

void Preferences::ForgetChanges() {
    auto& store = AppState<Store>();
    // With the flag left set, `Write` would never queue this entry again.
    for (auto* item : store.changed) item->second.isChanged = false;
    store.changed.clear();
}

}  // namespace redoubt
