/*
 * Keeps one idle list for each layout name in app-wide state, takes a copy from it through
 * PoolingObject and then places that copy. Clearing the table on unload drops only its own
 * references: a copy that still holds a list keeps that list alive.
 */
#include "framework/pools/PoolingManager.h"

#include "engine/core/AppState.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/pools/PoolingObject.h"

namespace redoubt {
namespace {

struct Pools {
    TextMap<IdleCopies> dic;
};

}  // namespace

void PoolingManager::Init() {
    Scenes::Unloaded().Connect([](bool) { AppState<Pools>().dic.clear(); });
}

Node& PoolingManager::GetObject(const std::string& layout) {
    IdleCopies& idle = AppState<Pools>().dic[layout];
    // The first request for a layout, or the first after a clear, finds a null pointer here.
    if (!idle) idle = std::make_shared<IdleCopies::element_type>();
    return PoolingObject::GetFromPool(idle, layout);
}

Node& PoolingManager::GetObjectPooled(const std::string& layout, Vec2 position, float rotation, float scale) {
    Node& copy = GetObject(layout);
    copy.SetWorldPosition(position);
    copy.rotation = rotation;
    copy.SetScale(scale);
    return copy;
}

Node& PoolingManager::GetObjectPooled(const std::string& layout, Node& parent) {
    Node& copy = GetObject(layout);
    copy.SetParent(parent);
    copy.SetWorldPosition(parent.WorldPosition());
    return copy;
}

}  // namespace redoubt
