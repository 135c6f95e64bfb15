#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "menu/profile/AvatarSource.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The sheet on which the player changes name and portrait; it shows both as they are now.
class Obj_Edit : public GameActor {
public:
    Obj_Edit() {
        Bind("btn_dismiss", "Close", [this] { node.SetActive(false); });
    }

private:
    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnChangedName, this, &Obj_Edit::Refresh);
        EventDispatcher::AddEvent(EventID::OnChangedAvatar, this, &Obj_Edit::Refresh);
        Refresh();
    }

    void Refresh() {
        txtName.SetPlainText(GameDatas::user_name());
        imgAvatar.SetPicture(AvatarSource::Shared().Chosen().sprite);
    }

    Label& txtName = Find<Label>("txtName");
    Image& imgAvatar = Find<Image>("imgAvatar");
};

REGISTER_COMPONENT(Obj_Edit);

}  // namespace redoubt
