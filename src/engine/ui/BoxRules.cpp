/*
 * Reads a widget's attributes into the BoxRules that the Arranger works from. Both axes go through
 * the same functions, with a table of names telling them apart; padding is added last because one
 * attribute covers all four sides.
 */
#include "engine/ui/BoxRules.h"

#include "engine/core/Text.h"

namespace redoubt {
namespace {

struct SpanNames {
    const char *size, *least, *most, *before, *after, *offset;
};

constexpr SpanNames kNames[] = {{"w", "minW", "maxW", "left", "right", "x"},
                                {"h", "minH", "maxH", "top", "bottom", "y"}};

// A side's own name wins over `inset`. With neither the distance stays empty, which differs from
// 0: an empty side doesn't pin the widget.
std::optional<float> Distance(const Attributes& attributes, const char* name) {
    if (attributes.Has(name)) return attributes.Float(name);
    if (attributes.Has("inset")) return attributes.Float("inset");
    return std::nullopt;
}

// "auto" leaves the span sized by its content. "50%" becomes Percent with 50, "50" becomes Fixed,
// and `grow` is read only for "fill".
void ReadSize(const Attributes& attributes, const char* name, Span& span) {
    const std::string text = attributes.Text(name, "auto");
    if (text == "auto") return;
    if (text == "fill") {
        span.size = Span::Size::Fill;
        span.amount = attributes.Float("grow", 1);
        return;
    }
    const bool isPercent = text.ends_with('%');
    const std::optional<double> number =
        ParseNumber(std::string_view(text).substr(0, text.size() - isPercent));
    if (!number) attributes.Fail(name, "must be a number, a percentage, fill or auto");
    span.size = isPercent ? Span::Size::Percent : Span::Size::Fixed;
    span.amount = static_cast<float>(*number);
}

Span ReadSpan(const Attributes& attributes, const SpanNames& names) {
    Span span;
    // `square` stands in for whichever of `w` and `h` is not given, so one value can set both.
    ReadSize(attributes, attributes.Has("square") && !attributes.Has(names.size) ? "square" : names.size,
             span);
    span.least = attributes.Float(names.least, span.least);
    span.most = attributes.Float(names.most, span.most);
    span.before = Distance(attributes, names.before);
    span.after = Distance(attributes, names.after);
    span.offset = attributes.Float(names.offset, 0);
    return span;
}

/// All round; or vertical, horizontal; or top, right, bottom, left.
void ReadPadding(const Attributes& attributes, std::array<Span, 2>& span) {
    const std::vector<float> pad = attributes.Floats("pad");
    if (pad.empty()) return;
    if (pad.size() == 3 || pad.size() > 4) attributes.Fail("pad", "must be one, two or four numbers");
    span[kVertical].padBefore = pad[0];
    // The remainder repeats short lists: for two numbers the indices 0, 1, 2, 3 become 0, 1, 0, 1,
    // and for one number all become 0.
    span[kHorizontal].padAfter = pad[1 % pad.size()];
    span[kVertical].padAfter = pad[2 % pad.size()];
    span[kHorizontal].padBefore = pad[3 % pad.size()];
}

}  // namespace

BoxRules::BoxRules(const Attributes& attributes, Flow defaultFlow)
    : span{ReadSpan(attributes, kNames[kHorizontal]), ReadSpan(attributes, kNames[kVertical])},
      floats(attributes.Bool("float", false)),
      flow(attributes.Enum<Flow>("flow", defaultFlow)),
      gap(attributes.Float("gap", 0)),
      columns(attributes.Int("columns", 1)),
      align(attributes.Enum<Align>("align", flow == Flow::row ? Align::center : Align::stretch)),
      justify(attributes.Enum<Align>("justify", Align::start)) {
    if (columns < 1) attributes.Fail("columns", "must be 1 or more");
    if (attributes.Has("self")) self = attributes.Enum<Align>("self");
    ReadPadding(attributes, span);
}

}  // namespace redoubt
