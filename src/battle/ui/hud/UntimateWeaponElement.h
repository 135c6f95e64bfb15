#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "state/ids/UW_ID.h"

namespace redoubt {

class SO_UW_Base;

/// The switch of one ultimate weapon. It is hidden while the weapon is locked, and begins switched on.
class UntimateWeaponElement : public GameActor {
public:
    void SetUp(const SO_UW_Base& weapon);

private:
    void BtnActive();
    void CheckBtnActive();

    Button& button = Bind(Sibling<Button>(), "BtnActive", &UntimateWeaponElement::BtnActive);
    Image& icon = Find<Image>("icon");
    Label& txtUW = Find<Label>("txtUW");
    Node& btnActive = Find("btnActive");
    Node& btnUnActive = Find("btnUnActive");
    UW_ID typeUW{};
    bool isActive = false;
};

}  // namespace redoubt
