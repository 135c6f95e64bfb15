/*
 * Keeps one row per tag, with a node that holds all its copies and a queue of the idle ones.
 * Copies are made inactive, shelved at the back of the queue and borrowed from its front. `idle_`
 * on each object mirrors its place in the queue, and every path back goes through `Shelve`, which
 * keeps the two in step. An empty queue grows by one copy at once and by the others over the next
 * frames.
 */
#include "battle/pool/PoolCtrl.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"

namespace redoubt {
namespace {

constexpr int kGrowth = 5;

}  // namespace

REGISTER_COMPONENT(PoolCtrl);
REGISTER_TABLE(PoolCtrl::kTable, PoolCtrl::ReadRows);

std::vector<PoolCtrl::PoolRow> PoolCtrl::ReadRows(const Table& table) {
    std::vector<PoolRow> rows;
    for (const Table& row : table.Items()) {
        const auto tag = row["tag"].Enum<PoolTag>();
        // The constructor's `emplace` would silently drop a second row with the same tag, so it is
        // refused here.
        row.Require(std::ranges::find(rows, tag, &PoolRow::tag) == rows.end(), "repeats a tag");
        rows.push_back({tag, row["layout"].Text(), row["amountInit"].IntAtLeast(0)});
    }
    return rows;
}

PoolCtrl::PoolCtrl() {
    for (const PoolRow& row : TableReaders::Records(kTable, ReadRows))
        poolObjects.emplace(row.tag,
                            PoolObject{row.layout, row.amountInit, node.AddChild(EnumName(row.tag))});
}

Object_Pool& PoolCtrl::Get(PoolTag tag, Vec2 position, float rotation, std::string_view arg) {
    auto& idle = RowOf(tag).idle;
    // One copy is made on the spot so that `front` below has something to return; the other four
    // are left to the routine.
    if (idle.empty()) {
        AddCopy(tag);
        Run(ExpandPool(tag, kGrowth - 1));
    }
    Object_Pool& object = *idle.front();
    idle.pop_front();

    // Cleared before the object is enabled, since `Return` would ignore an object that gave itself
    // back while still marked idle.
    object.idle_ = false;
    object.node.position = position;
    object.node.rotation = rotation;
    // Undoes any scaling left from the last loan.
    object.node.SetScale(1);
    object.node.SetActive(true);
    object.OnInit(arg);
    return object;
}

void PoolCtrl::Return(Object_Pool& object) {
    // A second return stops here, before the hook, so listeners hear of each loan's end once.
    if (object.idle_) return;
    object.OnReturn();
    Shelve(object);
}

void PoolCtrl::ReturnAll() {
    // This visits idle copies too; `Shelve` passes over them.
    for (Object_Pool* object : node.GetAllInChildren<Object_Pool>()) Shelve(*object);
}

std::size_t PoolCtrl::CountInUse(PoolTag tag) {
    const PoolObject& row = RowOf(tag);
    // With 12 copies and 9 of them idle, 3 are in use. This holds only while borrowed objects stay
    // children of the row's node.
    return row.copies.Children().size() - row.idle.size();
}

void PoolCtrl::OnCreate() {
    Singleton::OnCreate();
    for (const auto& [tag, row] : poolObjects) {
        for (int i = 0; i < row.amountInit; ++i) AddCopy(tag);
    }
}

PoolCtrl::PoolObject& PoolCtrl::RowOf(PoolTag tag) {
    const auto row = poolObjects.find(tag);
    if (row == poolObjects.end()) throw AssetError(kTable, "has no row for " + EnumName(tag));
    return row->second;
}

void PoolCtrl::AddCopy(PoolTag tag) {
    PoolObject& row = RowOf(tag);
    // Made inactive, so the copy isn't enabled before its first loan.
    auto& object = Layout::InstantiateInactive(row.layout, row.copies).As<Object_Pool>();
    object._tag = tag;
    Shelve(object);
}

void PoolCtrl::Shelve(Object_Pool& object) {
    // Without this an object could stand in the queue twice and be lent to two borrowers. A new
    // copy isn't marked idle yet, so it passes.
    if (std::exchange(object.idle_, true)) return;
    // Deactivated first, so that nothing that this sets off can borrow it while it is still in use.
    object.node.SetActive(false);
    RowOf(object._tag).idle.push_back(&object);
}

Routine PoolCtrl::ExpandPool(PoolTag tag, int amount) {
    for (int made = 0; made < amount; ++made) {
        // Waits before every second copy, so an expansion by four spreads over two frame ends.
        if (made % 2 == 0) co_await EndOfFrame();
        // A burst starts one growth for each object that it takes; together they need only this many spares.
        if (std::ssize(RowOf(tag).idle) >= amount) co_return;
        AddCopy(tag);
    }
}

}  // namespace redoubt
