#pragma once

#include "engine/ui/Image.h"
#include "framework/actors/Singleton.h"
#include "services/promotion/ButtonExit.h"
#include "services/promotion/ValdornAdsStruct.h"

namespace redoubt::valdornSdk {

/// Shows one cross-promotion ad over the whole screen. It has no video player, so the picture stands alone.
class ValdornAdsViewer : public SingletonGame<ValdornAdsViewer> {
public:
    void Setup(const ValdornAdsStruct& ad);
    /// Opens the game's store page.
    void Download();

private:
    void ShowLargeImage(Picture picture);

    Image& interstitalImage = Find<Image>("interstitalImage");
    Image& icon = Find<Image>("icon");
    Label& platformText = Find<Label>("platformText");
    Label& nameText = Find<Label>("nameText");
    ButtonExit& buttonExit = Find<ButtonExit>("ButtonExit");
    Button& btnInstall = Bind("btnInstall", "Download", &ValdornAdsViewer::Download);
    std::string url;
};

}  // namespace redoubt::valdornSdk
