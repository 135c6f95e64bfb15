/*
 * Declares a button that holds one language code and highlights itself when that code is picked.
 */
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// One language of the language panel, named in its own words.
class ButtonLanguage : public GameActor {
public:
    ButtonLanguage() { Bind(button_, "OnClick", &ButtonLanguage::OnClick); }

    // Gives the button its code, so it has to come before a click or a highlight can mean a
    // language.
    void SetUp(std::string code);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void OnPicked(const EventPayload& code) { Highlight(code.As<std::string_view>() == language); }
    void Highlight(bool isPicked);

    std::string language;
    Button& button_ = Sibling<Button>();
    Label& txt_language = Find<Label>("txt_language");
    Node& obj_select = Find("obj_select");
};

}  // namespace redoubt
