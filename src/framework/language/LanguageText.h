#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace redoubt {

/// Keeps its label at the text of a key. Every `<label>` with a `key` has one.
class LanguageText : public Component {
public:
    LanguageText();

private:
    void OnCreate() override;
    void Refresh();

    Label& text = Sibling<Label>();
    std::string key = Settings().Text("key");
    /// For {0}, {1} and so on; the layout separates them with "|".
    std::vector<std::string> formats;
};

}  // namespace redoubt
