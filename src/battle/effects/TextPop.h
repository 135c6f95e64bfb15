#pragma once

#include "engine/world/WorldText.h"

namespace redoubt {

/// A pooled floating text or amount, which shows the text that it was taken for.
class TextPop : public Component {
private:
    void OnCreate() override;

    WorldText& txt_pop = Find<WorldText>("txt_pop");
};

}  // namespace redoubt
