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
        explicit Style(const std::string& name)
            : state(name), color(Settings().Colour(name)), scatter(Settings().Float(name + "Scatter")) {}

        /// Of the animator.
        std::string state;
        Color color;
        /// How far from the hit it may start, so that quick hits don't hide each other.
        float scatter;
    };

    void Wear(Kind kind);

    WorldText& txt_pop = Find<WorldText>("txt_pop");
    Animator& anim = Find<Animator>("txt_pop");
    const Style styles_[3] = {Style("plain"), Style("critical"), Style("hurt")};
};

}  // namespace redoubt
