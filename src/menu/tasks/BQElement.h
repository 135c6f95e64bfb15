/*
 * Declares the row of a beginner task, which keeps a pointer to its task and reads the state
 * through it at each Refresh.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"
#include "menu/tasks/BeginnerQuest_SO.h"

namespace redoubt {

class EventPayload;

/// The row of one beginner task. Once claimed, it sinks to the end of its list.
class BQElement : public GameActor {
public:
    void SetUp(const BeginnerQuest_SO& task);
    void Refresh();
    void OnClickBtnClaim();

    BeginnerQuestID id() const { return data->id; }

private:
    void OnCreate() override;
    // Redraws the row only when the payload names its own task.
    void OnTaskChanged(const EventPayload& task);

    // Not owned: the task given to SetUp must outlive the row. It is null until then, and id,
    // Refresh and OnClickBtnClaim read through it, so SetUp comes first.
    const BeginnerQuest_SO* data = nullptr;

    Image& icon_ = Find<Image>("icon");
    Label& txt_Describe = Find<Label>("txt_Describe");
    Label& txt_progress = Find<Label>("txt_progress");
    ProgressBar& img_mainProgress = Find<ProgressBar>("img_mainProgress");

    Node& obj_Gold = Find("obj_Gold");
    Node& obj_GemRwd = Find("obj_GemRwd");
    Node& obj_PowerStoneRwd = Find("obj_PowerStoneRwd");
    Label& txt_Reward = Find<Label>("txt_Reward");
    Label& txt_GemRwd = Find<Label>("txt_GemRwd");
    Label& txt_PowerStoneRwd = Find<Label>("txt_PowerStoneRwd");

    Node& obj_frame = Find("obj_frame");
    Button& obj_Claim = Bind("obj_Claim", "OnClickBtnClaim", &BQElement::OnClickBtnClaim);
    Node& obj_UnClaim = Find("obj_UnClaim");
    Node& obj_Claimed = Find("obj_Claimed");
};

}  // namespace redoubt
