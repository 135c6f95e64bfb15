#pragma once

#include "engine/animation/Animator.h"
#include "engine/world/WorldText.h"

namespace redoubt {

/// Dresses the floating text of a hit by what kind of hit it was.
class DamageText : public Component {
public:
    enum class Kind { plain, critical, hurt };

    /// Floats a `TEXT_POP` near a point, unless the field is already full of them.
    static void Show(std::string_view text, Vec2 position, Kind kind);
    /// The same for an amount, which is written out only when there is room for it.
    static void ShowAmount(float amount, Vec2 position, Kind kind);

private:
    struct Style {
        Style(const std::string& name, const Animator& anim);

        /// Of the animator.
        std::string state;
        Color color;
        /// How far from the hit it may start, so that quick hits don't hide each other.
        float scatter;
        /// How far the text rises from where it is laid out, and how much it grows on the way.
        std::pair<float, float> rise, growth;
    };

    void Wear(Kind kind);
    /// The text's size at the largest that it grows to.
    Vec2 GrownSize(const Style& style) const;
    /// The whole way up, at that size.
    Rect Way(const Style& style) const;
    /// Moves it to the side when its way up would cross the tower's health figures, which must stay legible.
    void StepAside(const Rect& figures, const Style& style);
    /// Moves it in where the edge of the screen would cut it off.
    void KeepInView(const Rect& view, Vec2 hit, const Style& style);

    WorldText& txt_pop = Find<WorldText>("txt_pop");
    Animator& anim = Find<Animator>("txt_pop");
    /// The text's height above the hit, before it rises.
    const float lift_ = txt_pop.node.position.y;
    const Style styles_[3] = {Style("plain", anim), Style("critical", anim), Style("hurt", anim)};
};

}  // namespace redoubt
