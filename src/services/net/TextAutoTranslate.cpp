/*
 * Sends off the text that the label has at the start and swaps in the translation when it arrives.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "services/net/Translator.h"

namespace redoubt {

/// Has the label beside it translated into the device's language, once.
class TextAutoTranslate : public Component {
private:
    void OnStart() override {
        const Handle<Label> label = Sibling<Label>();
        Translator::Translate(label->Text(), Device::CurrentCulture().name,
                              [label](std::optional<std::string> text) {
                                  // The label may be gone by the time the answer comes. A failed
                                  // download hands back the original text, which needs no setting.
                                  if (label && text && *text != label->Text()) label->SetPlainText(*text);
                              });
    }
};

REGISTER_COMPONENT(TextAutoTranslate);

}  // namespace redoubt
