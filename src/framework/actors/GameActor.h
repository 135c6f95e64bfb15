#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/actors/Instances.h"

namespace redoubt {

class Board_UIs;
class ConfigManager;
class GameManager;
class GamePlayManager;

/// The base of the game's components. It hands out the main managers; include the header of the one you use.
class GameActor : public Component {
public:
    static ConfigManager& Cfg() { return Instances<ConfigManager>::Required(); }
    static GameManager& Gm() { return Instances<GameManager>::Required(); }
    static Board_UIs& Gui() { return Instances<Board_UIs>::Required(); }
    /// Null outside a battle.
    static GamePlayManager* GPm() { return Instances<GamePlayManager>::Current(); }

protected:
    /// Makes the button of that name call a handler: a member function of this class, or any callable.
    template <class Handler>
    Button& Bind(std::string_view name, std::string_view handlerName, Handler handler) {
        return Bind(Find<Button>(name), handlerName, handler);
    }
    template <class Handler>
    Button& Bind(Button& button, std::string_view handlerName, Handler handler) {
        button.handlerName = handlerName;
        button.onClick.Connect(*this, AsCallable(handler));
        return button;
    }
    /// Binds every button of that name to a handler that takes the button's index.
    template <class Handler>
    std::vector<Button*> BindAll(std::string_view name, std::string_view handlerName, Handler handler) {
        const std::vector<Button*> buttons = FindAll<Button>(name);
        for (int i = 0; Button * button : buttons) {
            Bind(*button, handlerName, [call = AsCallable(handler), index = i++] { call(index); });
        }
        return buttons;
    }

private:
    template <class Callable>
    Callable AsCallable(Callable callable) {
        return callable;
    }
    template <class Self, class Method>
    auto AsCallable(Method Self::*method) {
        return [this, method](auto... arguments) { (static_cast<Self*>(this)->*method)(arguments...); };
    }
};

}  // namespace redoubt
