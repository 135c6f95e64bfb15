/*
 * Edits a label's text at its end while the field holds the app's single focus. Typing and
 * Backspace both go through Enter, which filters, cuts to the limit and then signals. An update
 * handles typed text first, then Backspace, then the Enter key, so a submit follows that frame's
 * edits.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Text.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Input.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float kCaretWidth = 4;

struct Focus {
    Handle<TextInput> field;
};

}  // namespace

REGISTER_ELEMENT("input", TextInput);

TextInput::TextInput() {
    blocks = true;
}

TextInput* TextInput::Focused() {
    TextInput* field = AppState<Focus>().field.Get();
    return field && field->IsEnabled() ? field : nullptr;
}

void TextInput::Enter(std::string_view text) {
    std::string printable(text);
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, are not taken for control
    // characters.
    std::erase_if(printable, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    SetPlainText(FirstCharacters(printable, maxCharacters_));
    onChanged();
}

void TextInput::OnEnable() {
    TakeFocus();
}

void TextInput::TakeFocus() {
    // The caret leaves the field that had it.
    if (TextInput* before = Focused()) before->MarkChanged();
    AppState<Focus>().field = this;
}

void TextInput::OnUpdate() {
    if (Focused() != this) return;
    MarkChanged();  // The caret blinks.
    if (!Input::TypedText().empty()) Enter(Text() + Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace) && !Text().empty()) {
        // Counts characters rather than bytes, so a letter of several bytes goes as a whole.
        Enter(FirstCharacters(Text(), CountCharacters(Text()) - 1));
    }
    if (Input::KeyWentDown(Key::Enter)) onSubmit();
}

bool TextInput::OnPress(Vec2) {
    TakeFocus();
    return true;
}

void TextInput::Paint(const Brush& brush) {
    Label::Paint(brush);
    // The caret shows during the first half of each second.
    if (Focused() != this || std::fmod(Time::RealNow(), 1.0) > 0.5) return;
    const Vec2 centre{TextRect().Max().x + kCaretWidth, InnerRect().Centre().y};
    const Color color = caret_.Faded(brush.opacity);
    brush.painter.Fill(Rect::Around(centre, {kCaretWidth, LabelFont().size}), 0, color, color);
}

}  // namespace redoubt
