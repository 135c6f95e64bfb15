#include "framework/buttons/ButtonTab.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"

namespace redoubt {

/// The selected tab wears its `on` colours.
class ButtonTab_ChangeColor : public ButtonTab {
public:
    void Activate(bool selected) override { Sibling<Widget>().SetChosen(selected); }
};

/// The selected tab shows another picture in its node "image".
class ButtonTab_ChangeSprite : public ButtonTab {
public:
    void Activate(bool selected) override { image.SetPicture(selected ? selectedSprite : normalSprite); }

private:
    Image& image = Find<Image>("image");
    Picture normalSprite = Settings().PictureOf("normalSprite");
    Picture selectedSprite = Settings().PictureOf("selectedSprite");
};

REGISTER_COMPONENT(ButtonTab_ChangeColor);
REGISTER_COMPONENT(ButtonTab_ChangeSprite);

}  // namespace redoubt
