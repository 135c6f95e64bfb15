#include "framework/language/LanguageText.h"

#include "engine/core/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

const bool kRegistered = ComponentTypes::Register("label", [](Node& node, const Attributes& settings) {
    node.AddWith<Label>(settings);
    if (!settings.Text("key", "").empty()) node.AddWith<LanguageText>(settings);
});

}  // namespace

LanguageText::LanguageText() {
    if (const std::string list = Settings().Text("formats", ""); !list.empty()) {
        for (const std::string_view format : Split(list, '|')) formats.emplace_back(format);
    }
    // Now, so that a class which writes the label as it appears has the last word.
    Refresh();
}

void LanguageText::OnCreate() {
    LanguageManager::onChangeLanguage().Add({this, &LanguageText::Refresh});
}

void LanguageText::Refresh() {
    text.SetText(LanguageManager::Compose(LanguageManager::GetText(key), formats));
}

}  // namespace redoubt
