#pragma once

#include <string>
#include <vector>

#include "menu/lab/SubjectElementUI.h"
#include "rules/lab/SubjectType.h"

namespace redoubt {

class EventPayload;

/// One group of the research list, which its header folds and unfolds.
class SubjectContainer : public GameActor {
public:
    SubjectContainer();

    void ScrollItemSubject();
    const std::vector<SubjectElementUI*>& SubjectElementUIs() const { return subjectElementUIs; }

private:
    void OnCreate() override;
    void OnEnable() override { CheckUnlockSubjects(); }
    void OnBuyClusterUpgrader(const EventPayload& cluster);
    void CheckUnlockSubjects();

    SubjectType type = Settings().Enum<SubjectType>("type");
    std::string rowLayout_ = Settings().Text("template");
    std::vector<SubjectElementUI*> subjectElementUIs;
    /// True while the group is folded.
    bool isScroll = false;

    Node& parent = Find("parent");
    Node& iconArrow = Find("iconArrow");
    Node& iconScroll = Find("iconScroll");
    Node& emptyHint_ = Find("emptyHint");
};

}  // namespace redoubt
