/*
 * Fills the view from one ad, fits its picture to the canvas, keeps the store address for the
 * install button and starts the close button's countdown.
 */
#include "services/promotion/ValdornAdsViewer.h"

#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/net/WebAddress.h"
#include "engine/platform/Device.h"

namespace redoubt::valdornSdk {

REGISTER_COMPONENT(ValdornAdsViewer);

void ValdornAdsViewer::Setup(const ValdornAdsStruct& ad) {
    node.SetActive(true);
    ShowLargeImage(ad.largeImage);
    icon.SetPicture(ad.icon);
    platformText.SetPlainText(Device::Platform());
    nameText.SetPlainText(ad.title);
    url = ad.url;
    buttonExit.StartCountdown(ad.time);
}

void ValdornAdsViewer::ShowLargeImage(Picture picture) {
    interstitalImage.node.SetActive(static_cast<bool>(picture));
    if (!picture) return;

    const Vec2 size = picture.Size(), screen = Screen::CanvasSize();
    // One factor for both sides keeps the picture's shape. A wide picture fills the width: 1600 by
    // 900 on a canvas of 800 by 600 becomes 800 by 450. A tall or square one fills the height.
    const Vec2 shown = size * (size.x > size.y ? screen.x / size.x : screen.y / size.y);
    interstitalImage.SetPicture(picture);
    interstitalImage.SetWidth(shown.x);
    interstitalImage.SetHeight(shown.y);
}

void ValdornAdsViewer::Download() {
    OpenInBrowser(url);
}

}  // namespace redoubt::valdornSdk
