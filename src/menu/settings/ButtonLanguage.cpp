/*
 * Marks one language button as picked or not. A click only posts the button's code; the buttons
 * listening for that event compare it with their own, so the old mark goes out as the new one
 * appears.
 */
#include "menu/settings/ButtonLanguage.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_COMPONENT(ButtonLanguage);

void ButtonLanguage::SetUp(std::string code) {
    language = std::move(code);
    txt_language.SetText(LanguageManager::GetText("languageName", language));
    // The mark depends on the code, which was not known before this call.
    OnEnable();
}

void ButtonLanguage::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnRefreshUICHangeLanguage, this, &ButtonLanguage::OnPicked);
    EventDispatcher::AddEvent(EventID::OnChangedLanguage, this, &ButtonLanguage::OnPicked);
}

void ButtonLanguage::OnEnable() {
    Highlight(language == LanguageManager::language());
}

void ButtonLanguage::OnClick() {
    EventDispatcher::PostEvent(EventID::OnRefreshUICHangeLanguage, language);
}

void ButtonLanguage::Highlight(bool isPicked) {
    obj_select.SetActive(isPicked);
    button_.SetChosen(isPicked);
}

}  // namespace redoubt
