/*
 * Turns layer names into bits: a name's position in the layers file is the number of its bit, so
 * reordering that file changes what each bit means. `Named` and `Read` share `Add` and differ in
 * whom they blame for an unknown name, the layers file or the attribute.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

constexpr std::string_view kLayersFile = "data/layers.json";

std::vector<std::string> ReadLayerNames(const Table& table) {
    const std::vector<std::string> names = table.Map([](const Table& name) { return name.Text(); });
    // `bits_` has room for just this many layers.
    table.Require(names.size() <= LayerMask::kMostLayers, "has too many layers");
    return names;
}

REGISTER_TABLE(kLayersFile, ReadLayerNames);

}  // namespace

LayerMask LayerMask::Named(std::string_view layer) {
    LayerMask mask;
    if (!mask.Add(layer)) throw AssetError(kLayersFile, "has no layer " + std::string(layer));
    return mask;
}

LayerMask LayerMask::Read(const Attributes& settings, std::string_view attribute) {
    LayerMask mask;
    const std::string layers = settings.Text(attribute, "");
    for (const std::string_view layer : Words(layers)) {
        if (!mask.Add(layer)) settings.Fail(attribute, "names an unknown layer");
    }
    return mask;
}

bool LayerMask::Add(std::string_view layer) {
    const auto& names = TableReaders::Records(kLayersFile, ReadLayerNames);
    const auto found = std::ranges::find(names, layer);
    if (found == names.end()) return false;
    // The third name, at index 2, sets 1 << 2 = 4; naming a layer twice changes nothing.
    bits_ |= 1 << (found - names.begin());
    return true;
}

}  // namespace redoubt
