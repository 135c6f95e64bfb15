/*
 * Opens the subject list for one slot, storing the slot in the lab rules, where a tapped row later
 * looks it up.
 */
#include "menu/lab/SubjectManager.h"

#include "engine/layout/ComponentTypes.h"
#include "menu/lab/LabTexts.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(SubjectManager);

SubjectManager::SubjectManager() {
    Bind("btn_closeList", "Close", &SubjectManager::Close);
}

void SubjectManager::OpenTabSubject(int slot) {
    Cfg().labCtrl.indexSlotLab = slot;
    txtTitle.SetText(LabSlotTitle(slot));
    node.SetActive(true);
}

}  // namespace redoubt
