#pragma once

#include <vector>

#include "engine/storage/Storage.h"
#include "engine/ui/Label.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// The banner that tells the player when something has happened to the save. It stays until it is tapped.
class SaveNotice : public SingletonGame<SaveNotice> {
public:
    /// What happened in one frame, all of it: a save restored on a full disk is both restored and unsaved.
    void Show(const std::vector<StorageNotice>& notices);

private:
    Button& banner = Bind("banner", "Dismiss", [this] { banner.node.SetActive(false); });
    Label& txt_notice = Find<Label>("txt_notice");
};

}  // namespace redoubt
