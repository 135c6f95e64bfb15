/*
 * Measures text by laying it out with a callback that does nothing, then scales by the size.
 */
#include "engine/graphics/Font.h"

#include "engine/graphics/Typeface.h"

namespace redoubt {

float Font::Width(std::string_view text) const {
    return Typeface::Of(weight).Lay(text, [](char32_t, float) {}) * size;
}

float Font::CapHeight() const {
    return Typeface::Of(weight).CapHeight() * size;
}

}  // namespace redoubt
