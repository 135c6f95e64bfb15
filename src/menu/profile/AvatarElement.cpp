/*
 * Shows a portrait with its lock, and passes a click on as a pick only when it is unlocked.
 */
#include "menu/profile/AvatarElement.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(AvatarElement);

void AvatarElement::SetUp(const DataAvatar& avatar) {
    avatar_ = &avatar;
    img_Frame.SetPicture(avatar.sprite);
    CheckUnlock();
}

void AvatarElement::OnClick() {
    if (avatar_->IsUnlocked()) onPicked(typeAvatar());
}

}  // namespace redoubt
