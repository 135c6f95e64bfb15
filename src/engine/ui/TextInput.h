#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Label.h"

namespace redoubt {

/// One line of text that the player edits. It takes the keyboard when it is shown or tapped.
class TextInput : public Label {
public:
    TextInput();

    /// The field that has the keyboard, or null.
    static TextInput* Focused();

    /// Replaces the text as if the player had typed it: cut to the limit, without control characters.
    void Enter(std::string_view text);

    Signal<> onChanged, onSubmit;

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool OnPress(Vec2) override;
    void Paint(const Brush& brush) override;
    void TakeFocus();

    int maxCharacters_ = Settings().Int("maxCharacters");
    Color caret_ = Settings().Colour("caret", Color{});
};

}  // namespace redoubt
