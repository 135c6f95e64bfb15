#pragma once

#include "engine/world/WorldText.h"

namespace redoubt {

/// A pooled floating text or amount, which shows the text that it was taken for. It keeps its size on
/// the screen as the view zooms out.
class TextPop : public Component {
private:
    void OnCreate() override;
    void Show(std::string_view text);

    WorldText& txt_pop = Find<WorldText>("txt_pop");
    /// The camera's size at which the template is drawn as it is laid out.
    const float viewSize_ = Settings().Float("viewSize");
};

}  // namespace redoubt
