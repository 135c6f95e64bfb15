#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/pool/Object_Pool.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

class Table;

/// Lends out the objects that a battle needs in numbers and takes them back, so that none is ever destroyed.
/// "data/battle/pool.json" names the template of each tag.
class PoolCtrl : public Singleton<PoolCtrl> {
public:
    static constexpr std::string_view kTable = "data/battle/pool.json";

    /// A row of the pool's table.
    struct PoolRow {
        PoolTag tag;
        std::string layout;
        int amountInit;
    };
    /// In the order of the table.
    static std::vector<PoolRow> ReadRows(const Table& table);

    PoolCtrl();

    /// `Get` from the running battle's pool, unturned.
    static Object_Pool& Take(PoolTag tag, Vec2 position, std::string_view arg = {}) {
        return Instances<PoolCtrl>::Required().Get(tag, position, 0, arg);
    }

    /// The copy that has been idle longest: placed, then enabled, then told `arg` through its `OnInit`.
    Object_Pool& Get(PoolTag tag, Vec2 position, float rotation, std::string_view arg = {});
    void Return(Object_Pool& object);
    /// Takes everything back, without the return hooks.
    void ReturnAll();
    std::size_t CountInUse(PoolTag tag);
    /// Whether fewer than `most` of the tag are out: what is only there to be seen isn't taken beyond that.
    static bool HasRoom(PoolTag tag, std::size_t most) {
        return Instances<PoolCtrl>::Required().CountInUse(tag) < most;
    }

private:
    /// A row of the pool's table, and the copies made from it.
    struct PoolObject {
        std::string layout;
        int amountInit;
        Node& copies;
        std::deque<Object_Pool*> idle{};
    };

    void OnCreate() override;

    PoolObject& RowOf(PoolTag tag);
    void AddCopy(PoolTag tag);
    void Shelve(Object_Pool& object);
    Routine ExpandPool(PoolTag tag, int amount);

    std::map<PoolTag, PoolObject> poolObjects;
};

}  // namespace redoubt
