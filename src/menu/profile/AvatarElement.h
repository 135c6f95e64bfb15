/*
 * Declares a selectable portrait that reports a pick without marking itself; its owner calls
 * SetSelected.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "framework/actors/GameActor.h"
#include "menu/profile/AvatarSource.h"

namespace redoubt {

/// One portrait of the picker.
class AvatarElement : public GameActor {
public:
    AvatarElement() { Bind(Sibling<Button>(), "OnClick", &AvatarElement::OnClick); }

    void SetUp(const DataAvatar& avatar);
    // Needs SetUp first, since avatar_ is null until then; typeAvatar and a click do too.
    void CheckUnlock() { lockAvatar.SetActive(!avatar_->IsUnlocked()); }
    void SetSelected(bool selected) { obj_Select.SetActive(selected); }
    TypeAvatar typeAvatar() const { return avatar_->typeAvatar; }

    /// Never called for a locked portrait.
    Signal<TypeAvatar> onPicked;

private:
    void OnClick();

    // Not owned; the catalogue entry must outlive the element.
    const DataAvatar* avatar_ = nullptr;
    Image& img_Frame = Find<Image>("img_Frame");
    Node& obj_Select = Find("obj_Select");
    Node& lockAvatar = Find("lockAvatar");
};

}  // namespace redoubt
