/*
 * Joins the notices of one frame, each translated by its own key, into the banner's text,
 * replacing what it said before.
 */
#include "app/SaveNotice.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Show(const std::vector<StorageNotice>& notices) {
    std::string text;
    for (const StorageNotice notice : notices) {
        text += (text.empty() ? "" : " ") + LanguageManager::GetText("notice_" + EnumName(notice));
    }
    txt_notice.SetText(text);
    // Only the last notice decides the look, so the list must not be empty.
    banner.SetChosen(notices.back() == StorageNotice::SavingResumed);
    banner.node.SetActive(true);
}

}  // namespace redoubt
