#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// The shop page. Its offers look after themselves.
class ShopCtrl : public Singleton<ShopCtrl> {
public:
    void StopScrolling() { scrollRect.Stop(); }

private:
    void OnEnable() override;

    ScrollView& scrollRect = Find<ScrollView>("scrollRect");
};

}  // namespace redoubt
