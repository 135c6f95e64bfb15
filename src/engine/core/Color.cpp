#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

constexpr std::string_view kPaletteTable = "data/palette.json";

TextMap<Color> ReadPalette(const Table& table) {
    TextMap<Color> colors;
    for (const auto& [name, value] : table.Members()) {
        const std::optional<Color> color = ParseHex(value.Text());
        value.Require(color.has_value(), "must be #RRGGBB or #RRGGBBAA");
        colors.emplace(name, *color);
    }
    return colors;
}

REGISTER_TABLE(kPaletteTable, ReadPalette);

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const auto slash = text.find('/'); slash != text.npos) {
        const std::optional<Color> color = Parse(text.substr(0, slash));
        const std::optional<double> percent = ParseNumber(text.substr(slash + 1));
        if (!color || !percent) return std::nullopt;
        return color->Faded(static_cast<float>(*percent / 100));
    }
    if (text.starts_with('#')) return ParseHex(text);

    const auto& colors = TableReaders::Records(kPaletteTable, ReadPalette);
    const auto named = colors.find(text);
    return named == colors.end() ? std::nullopt : std::optional(named->second);
}

Color Color::Named(std::string_view name) {
    const std::optional<Color> color = Parse(name);
    if (!color) throw AssetError(kPaletteTable, "there is no colour " + std::string(name));
    return *color;
}

}  // namespace redoubt
