#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/actors/Singleton.h"
#include "menu/lab/SubjectContainer.h"

namespace redoubt {

/// The list of research subjects, which covers the lab page while the player picks one for a slot.
class SubjectManager : public Singleton<SubjectManager> {
public:
    SubjectManager();

    void OpenTabSubject(int slot);
    void Close() { node.SetActive(false); }
    /// The first row of the first group. The rows exist once the list has been shown.
    Node& obj_AttackResearch() const { return subjectContainers.front()->SubjectElementUIs().at(0)->node; }

    ScrollView& scrollRect = Find<ScrollView>("scrollRect");

private:
    std::vector<SubjectContainer*> subjectContainers = FindAll<SubjectContainer>("SubjectContainer");
    Label& txtTitle = Find<Label>("txtTitle");
};

}  // namespace redoubt
