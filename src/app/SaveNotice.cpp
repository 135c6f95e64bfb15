#include "app/SaveNotice.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Show(StorageNotice notice) {
    txt_notice.SetText(LanguageManager::GetText("notice_" + EnumName(notice)));
    banner.SetChosen(notice == StorageNotice::SavingResumed);
    banner.node.SetActive(true);
}

}  // namespace redoubt
