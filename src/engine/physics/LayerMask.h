#pragma once

#include <cstdint>
#include <string_view>

#include "engine/layout/Attributes.h"

namespace redoubt {

/// A set of the physics layers that "data/layers.json" names.
class LayerMask {
public:
    static constexpr int kMostLayers = 8;

    LayerMask() = default;
    /// Throws `AssetError` for a name that is no layer.
    static LayerMask Named(std::string_view layer);
    /// An attribute that lists layers with blanks between them; no layer when it is missing.
    static LayerMask Read(const Attributes& settings, std::string_view attribute);

    bool Has(int layer) const { return (bits_ >> layer) & 1; }
    bool IsEmpty() const { return bits_ == 0; }

private:
    bool Add(std::string_view layer);

    std::uint8_t bits_ = 0;
};

}  // namespace redoubt
