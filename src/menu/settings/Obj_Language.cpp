/*
 * Lets the player pick a language and applies it only on confirmation. A ButtonLanguage posts the
 * picked code, OnPicked stores it, and ChangeLanguage sets it and reloads the menu scene.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageAssets.h"
#include "framework/language/LanguageManager.h"
#include "framework/scenes/TypeScene.h"
#include "menu/settings/ButtonLanguage.h"

namespace redoubt {

/// The language panel. Confirming a pick builds the menu anew in that language.
class Obj_Language : public GameActor {
public:
    Obj_Language() {
        Bind("btn_dismiss", "Close", [this] { node.SetActive(false); });
    }

private:
    void OnCreate() override {
        for (const std::string& code : LanguageManager::languageAssets().Languages()) {
            Layout::Instantiate<ButtonLanguage>("settings/ButtonLanguage", Find("content")).SetUp(code);
        }
        EventDispatcher::AddEvent(EventID::OnRefreshUICHangeLanguage, this, &Obj_Language::OnPicked);
    }

    // Opening the panel starts again from the language in use, so a pick that was never confirmed
    // is dropped.
    void OnEnable() override { language = LanguageManager::language(); }

    void OnPicked(const EventPayload& code) { language = code.As<std::string_view>(); }

    void ChangeLanguage() {
        // Keeps a second click from starting the change again while the scene loads.
        btnChange.SetInteractable(false);
        // Set before the event is posted, so that listeners asking LanguageManager already get the
        // new language.
        LanguageManager::SetLanguage(language);
        EventDispatcher::PostEvent(EventID::OnChangedLanguage, language);
        Scenes::Load(EnumName(TypeScene::GameMenu));
    }

    std::string language;
    Button& btnChange = Bind("btnChange", "ChangeLanguage", &Obj_Language::ChangeLanguage);
};

REGISTER_COMPONENT(Obj_Language);

}  // namespace redoubt
