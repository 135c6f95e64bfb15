/*
 * Builds the research rows for one subject type and folds them under a header. The rows are made
 * once; later events and each enabling of the group only have them check again whether they are
 * earned.
 */
#include "menu/lab/SubjectContainer.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/events/EventDispatcher.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "state/ids/UpgraderCategory.h"

namespace redoubt {

REGISTER_COMPONENT(SubjectContainer);

SubjectContainer::SubjectContainer() {
    Bind("header", "ScrollItemSubject", &SubjectContainer::ScrollItemSubject);
}

void SubjectContainer::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnRefeshUILabs, this, &SubjectContainer::CheckUnlockSubjects);
    EventDispatcher::AddEvent(EventID::OnBuyClusterUpgrader, this, &SubjectContainer::OnBuyClusterUpgrader);
    for (const Subject_SO* subject : Cfg().labCtrl.LapManager().GetAllSubjectByType(type)) {
        auto& row = Layout::Instantiate<SubjectElementUI>(rowLayout_, parent);
        row.SetData({{}, subject});
        subjectElementUIs.push_back(&row);
    }
}

void SubjectContainer::ScrollItemSubject() {
    // Folding switches the rows' common parent, so each row keeps its own shown or hidden state.
    isScroll = !isScroll;
    iconScroll.SetActive(isScroll);
    iconArrow.SetActive(!isScroll);
    parent.SetActive(!isScroll);
}

void SubjectContainer::OnBuyClusterUpgrader(const EventPayload& cluster) {
    // Double kill beam subjects are earned through this cluster, so other purchases need no check.
    if (cluster.As<UpgraderCategory>() == UpgraderCategory::WORKSHOP_KILL_BEAM) CheckUnlockSubjects();
}

void SubjectContainer::CheckUnlockSubjects() {
    for (SubjectElementUI* row : subjectElementUIs) row->CheckUnlockSubject();
    // Reads what the row checks have just set, so it must follow them. A group without rows shows
    // the hint too.
    emptyHint_.SetActive(
        std::ranges::none_of(subjectElementUIs, [](const auto* row) { return row->node.IsActive(); }));
}

}  // namespace redoubt
