#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/actors/Singleton.h"
#include "menu/lab/SlotUpgradeUI.h"
#include "menu/lab/SubjectManager.h"

namespace redoubt {

/// The lab page: the research slots, and the list of subjects that an idle slot opens.
class LabCtrl : public Singleton<LabCtrl> {
public:
    void OnOpenSubjectLab(int slot) { subjectManager.OpenTabSubject(slot); }

    const std::vector<SlotUpgradeUI*> slots = FindAll<SlotUpgradeUI>("SlotUpgradeUI");
    SubjectManager& subjectManager = Find<SubjectManager>("subjectManager");
    ScrollView& scrollRect = Find<ScrollView>("scrollRect");

private:
    void OnCreate() override;
    void RefreshUnlockedSlots();
};

}  // namespace redoubt
