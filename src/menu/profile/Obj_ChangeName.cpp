/*
 * Takes a new player name from a text field and stores it in GameDatas::user_name. The confirm
 * button and the field's own submit both end in Confirm, which stores the name and closes the
 * dialog; cancelling closes it with nothing stored.
 */
#include "engine/core/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/TextInput.h"
#include "framework/actors/GameActor.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The dialog in which the player types a new name. Showing its node opens it.
class Obj_ChangeName : public GameActor {
public:
    Obj_ChangeName() {
        Bind("btn_cancel", "Close", &Obj_ChangeName::Close);
        inputField.onChanged.Connect(*this, [this] { btn_confirm.SetGreyed(!IsLongEnough()); });
        inputField.onSubmit.Connect(*this, [this] { Confirm(); });
    }

private:
    static constexpr std::size_t kShortestName = 3;

    void OnEnable() override { inputField.Enter(""); }

    std::string_view Name() const { return Trim(inputField.Text()); }
    // The length is that of the trimmed name: "Al" with spaces around it counts 2 and is refused,
    // "Ali" passes.
    bool IsLongEnough() const { return CountCharacters(Name()) >= kShortestName; }

    void Confirm() {
        // Submitting from the field does not go through the button, so the length is checked here
        // again.
        if (!IsLongEnough()) return;
        GameDatas::user_name.Set(std::string(Name()));
        Close();
    }

    void Close() { node.SetActive(false); }

    TextInput& inputField = Find<TextInput>("inputField");
    Button& btn_confirm = Bind("btn_confirm", "Confirm", &Obj_ChangeName::Confirm);
};

REGISTER_COMPONENT(Obj_ChangeName);

}  // namespace redoubt
