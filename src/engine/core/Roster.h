#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/AppState.h"

namespace redoubt {

/// One object's place in the app's list of `T`s. Joining and leaving take constant time and keep no order.
/// `Tag` tells several lists of one `T` apart.
template <class T, class Tag = void>
class RosterEntry {
public:
    /// Everything that has joined.
    static const std::vector<RosterEntry*>& All() { return AppState<List>().entries; }

    explicit RosterEntry(T& owner) : member(owner) {}
    RosterEntry(const RosterEntry&) = delete;
    ~RosterEntry() {
        if (FindAppState<List>()) Leave();
    }

    void Join() {
        if (index_ != kOutside) return;
        auto& entries = AppState<List>().entries;
        index_ = entries.size();
        entries.push_back(this);
    }

    void Leave() {
        if (index_ == kOutside) return;
        auto& entries = AppState<List>().entries;
        entries[index_] = entries.back();
        entries[index_]->index_ = index_;
        entries.pop_back();
        index_ = kOutside;
    }

    T& member;

private:
    struct List {
        std::vector<RosterEntry*> entries;
    };
    static constexpr std::size_t kOutside = -1;

    std::size_t index_ = kOutside;
};

}  // namespace redoubt
