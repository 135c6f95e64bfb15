/*
 * Captures a save as preferences and file texts, turns it into one string of bytes and back, and
 * tells in words how two saves differ. The bytes are a run of pieces, each led by its length, so
 * keys and texts may hold any byte; the encoder and decoder must go through the pieces in the same
 * order. Looking up a key relies on the preferences being sorted, an order that encoding and
 * decoding keep.
 */
#include "soak/Snapshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace redoubt {
namespace {

constexpr std::size_t kMostDifferences = 8;

// The length goes first as four bytes in the machine's own order, so the bytes are meant to be
// read on the same kind of machine. "abc" takes 7 bytes.
void Put(std::string& out, std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out.append(text);
}

/// Reads what `Put` wrote, moving along the bytes.
std::optional<std::string_view> Get(std::string_view& in) {
    std::uint32_t size = 0;
    if (in.size() < sizeof size) return std::nullopt;
    std::memcpy(&size, in.data(), sizeof size);
    in.remove_prefix(sizeof size);
    // A piece cut short gives nothing, though its length has already been passed over, so the
    // caller must stop there.
    if (in.size() < size) return std::nullopt;
    // A view into the caller's bytes, not a copy: it lasts only as long as they do.
    const std::string_view text = in.substr(0, size);
    in.remove_prefix(size);
    return text;
}

// The first byte is the digit of the variant's alternative, and the raw value follows. The digits
// must match the cases in DecodeValue, so reordering the alternatives means changing both.
std::string EncodeValue(const PreferenceValue& value) {
    std::string bytes(1, static_cast<char>('0' + value.index()));
    std::visit(
        [&](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                bytes += held;
            } else {
                bytes.append(reinterpret_cast<const char*>(&held), sizeof held);
            }
        },
        value);
    return bytes;
}

std::optional<PreferenceValue> DecodeValue(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const std::string_view held = bytes.substr(1);
    // The argument only tells the type to read. The size must fit exactly, and the copy avoids
    // reading a number from an unaligned address.
    const auto number = [&]<class T>(T) -> std::optional<PreferenceValue> {
        if (held.size() != sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, held.data(), sizeof value);
        return value;
    };
    switch (bytes.front()) {
        case '0': return number(0);
        case '1': return number(0.0f);
        case '2': return std::string(held);
        default: return std::nullopt;
    }
}

}  // namespace

SaveSnapshot SaveSnapshot::Take(const std::filesystem::path& folder) {
    SaveSnapshot snapshot{Preferences::All(), {}};
    // With an error code given, a folder that cannot be opened counts as one without files instead
    // of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        std::ostringstream bytes;
        // Read as binary, so that the texts compare byte for byte. A file that cannot be opened
        // gives an empty text.
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        snapshot.files[entry.path().filename().string()] = bytes.str();
    }
    return snapshot;
}

std::string SaveSnapshot::Encode() const {
    std::string bytes;
    // Counts are written as decimal text in a piece of their own. A save with nothing in it
    // becomes two pieces of "0", 10 bytes in all.
    Put(bytes, std::to_string(preferences.size()));
    for (const auto& [key, value] : preferences) {
        Put(bytes, key);
        Put(bytes, EncodeValue(value));
    }
    Put(bytes, std::to_string(files.size()));
    for (const auto& [name, text] : files) {
        Put(bytes, name);
        Put(bytes, text);
    }
    return bytes;
}

std::optional<SaveSnapshot> SaveSnapshot::Decode(std::string_view bytes) {
    SaveSnapshot snapshot;
    const auto count = [&]() -> std::optional<std::size_t> {
        const auto text = Get(bytes);
        return text ? std::optional(std::stoul(std::string(*text))) : std::nullopt;
    };
    const auto preferenceCount = count();
    if (!preferenceCount) return std::nullopt;
    for (std::size_t i = 0; i < *preferenceCount; ++i) {
        const auto key = Get(bytes);
        // Each read depends on the one before, so after a missing piece nothing more is read and
        // the whole decoding fails.
        const auto encoded = key ? Get(bytes) : std::nullopt;
        const auto value = encoded ? DecodeValue(*encoded) : std::nullopt;
        if (!value) return std::nullopt;
        // Copied into strings, since the views point into the bytes given.
        snapshot.preferences.emplace_back(std::string(*key), *value);
    }
    const auto fileCount = count();
    if (!fileCount) return std::nullopt;
    for (std::size_t i = 0; i < *fileCount; ++i) {
        const auto name = Get(bytes);
        const auto text = name ? Get(bytes) : std::nullopt;
        if (!text) return std::nullopt;
        snapshot.files.emplace(std::string(*name), std::string(*text));
    }
    return snapshot;
}

const PreferenceValue* SaveSnapshot::Find(std::string_view key) const {
    // A binary search, which finds keys only while the preferences are sorted by key. The pointer
    // returned leads into this snapshot and lasts until its preferences change.
    const auto found = std::ranges::lower_bound(
        preferences, key, {}, [](const auto& entry) { return std::string_view(entry.first); });
    return found != preferences.end() && found->first == key ? &found->second : nullptr;
}

std::vector<std::string> SaveSnapshot::Differences(const SaveSnapshot& other,
                                                   std::string_view ignoredKey) const {
    std::vector<std::string> differences;
    const auto note = [&](std::string difference) {
        // Differences past the limit are dropped without a word, so a full list may not be the
        // whole of it.
        if (differences.size() < kMostDifferences) differences.push_back(std::move(difference));
    };
    const auto compare = [&](const SaveSnapshot& from, const SaveSnapshot& to, bool both) {
        for (const auto& [key, value] : from.preferences) {
            if (key == ignoredKey) continue;
            const PreferenceValue* there = to.Find(key);
            if (!there) {
                note(fmt::format("{} is {} in one save and absent in the other", key, Describe(value)));
            } else if (both && *there != value) {
                // The other save's value comes first: 3 here and 5 there reads "is 5, not 3".
                note(fmt::format("{} is {}, not {}", key, Describe(*there), Describe(value)));
            }
        }
    };
    compare(*this, other, true);
    // The second pass only looks for keys that this save lacks; comparing values again would tell
    // each change twice.
    compare(other, *this, false);
    for (const auto& [name, text] : files) {
        const auto there = other.files.find(name);
        // A file missing from the other save is also told of as differing. The ignored key has no
        // bearing on files.
        if (there == other.files.end() || there->second != text) note(name + " differs");
    }
    for (const auto& [name, text] : other.files) {
        if (!files.contains(name)) note(name + " appeared");
    }
    return differences;
}

std::string Describe(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace redoubt
