#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "menu/profile/DataProfile.h"

namespace redoubt {

/// A row of the profile, which reads its statistic whenever it is shown.
class InfoElement : public Component {
    void OnEnable() override {
        txt_title.SetText(data_.title());
        txt_info.SetText(data_.info());
    }

    DataProfile data_{Settings().Enum<IDInfo>("id")};
    Label& txt_title = Find<Label>("txt_title");
    Label& txt_info = Find<Label>("txt_info");
};

REGISTER_COMPONENT(InfoElement);

}  // namespace redoubt
