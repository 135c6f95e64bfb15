#pragma once

#include <string>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/world/Renderer.h"

namespace redoubt {

/// One level line of text in the world, with a dark edge: `<text size="0.45" weight="heavy"/>`. With
/// `markup="true"` it shows the inline pictures of rich text, `<sprite=gold>`, in its own colour.
class WorldText : public Renderer {
public:
    WorldText();

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// Where the text stands in the world as it is now placed, edge and all.
    Rect Box() const;
    /// The size of the present text around the node, in its own units.
    Vec2 Size() const;

private:
    float Reach() const override { return font_.size * static_cast<float>(text_.size()); }
    float Width() const;
    void Paint(WorldPass& pass) override;

    std::string text_;
    Font font_;
    const bool readsMarkup_;
    /// The present text in words and pictures, while it reads markup.
    RichText pieces_;
    Color edge_;
    /// The share of the text that is left of the node.
    float pivot_;
};

}  // namespace redoubt
