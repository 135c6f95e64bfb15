#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// One stat of a weapon or a bot: its two curves, and the stored level at which they are read.
class UpgradableStat {
public:
    enum class Kind { Float, Whole };

    /// What a stat is, whoever has it.
    struct Definition {
        /// Its name in the table.
        std::string_view field;
        std::string_view textKey;
        /// The unit mark: "s", "%", "x" or none.
        std::string_view format;
        Kind kind;
    };

    struct Curves {
        Vec3 value{};
        Vec3 cost{};
        /// 0 for a stat that is not for sale.
        int levelMax = 0;
    };

    template <class Id>
    UpgradableStat(Definition what, Curves authored, const Stored<int, Id>& levels, Id owner)
        : definition(what),
          curves(authored),
          readLevel_([&levels, owner] { return levels(owner); }),
          raiseLevel_([&levels, owner] { levels.Add(owner, 1); }) {
        // A stat that is not for sale stays at the level where every stat starts.
        levels.CapAt(owner, std::max(authored.levelMax, 1));
    }

    int Level() const { return readLevel_(); }
    /// The caller stops at the maximum level.
    void Upgrade() const { raiseLevel_(); }

    float At(int level) const;
    float Current() const { return At(Level()); }
    int CurrentWhole() const { return ToInt(Current()); }

    /// The price of going from that level to the next.
    int CostAt(int level) const;
    int CurrentCost() const { return CostAt(Level()); }

    Definition definition;
    Curves curves;

private:
    std::function<int()> readLevel_;
    std::function<void()> raiseLevel_;
};

}  // namespace redoubt
