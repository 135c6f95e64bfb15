/*
 * Draws one beginner task and pays its reward. SetUp fills in what stays fixed and then calls
 * Refresh, which derives the look, the progress and the visible buttons from the task's current
 * state. Events that name the same task run Refresh again.
 */
#include "menu/tasks/BQElement.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {
namespace {

void ShowAmount(Node& holder, Label& label, int amount) {
    // A task need not pay in every currency; an amount of 0 hides its holder.
    holder.SetActive(amount > 0);
    label.SetText(std::to_string(amount));
}

}  // namespace

REGISTER_COMPONENT(BQElement);

void BQElement::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnBeginnerQuestProgressChanged, this, &BQElement::OnTaskChanged);
    EventDispatcher::AddEvent(EventID::OnBeginnerQuestClaim, this, &BQElement::OnTaskChanged);
}

void BQElement::OnTaskChanged(const EventPayload& task) {
    if (task.As<BeginnerQuestID>() == id()) Refresh();
}

void BQElement::SetUp(const BeginnerQuest_SO& task) {
    data = &task;
    icon_.SetPicture(task.icon);
    txt_Describe.SetText(task.describe());
    ShowAmount(obj_Gold, txt_Reward, task.rwdGold);
    ShowAmount(obj_GemRwd, txt_GemRwd, task.rwdGem);
    ShowAmount(obj_PowerStoneRwd, txt_PowerStoneRwd, task.Powerstone);
    Refresh();
}

void BQElement::Refresh() {
    const bool isClaimed = data->isClaim();
    // A claimed task counts as done even if its measured progress has fallen since, and a done
    // task shows a full bar.
    const bool isDone = isClaimed || data->isDone();
    const float progress = isDone ? data->maxTarget : data->currentProgress();

    txt_progress.SetText(isDone ? LanguageManager::GetText("task_done")
                                : ToText(progress) + "/" + ToText(data->maxTarget));
    img_mainProgress.SetValue(progress, data->maxTarget);
    Sibling<Widget>().SetLook(isClaimed ? Look::off : isDone ? Look::on : Look::normal);

    obj_frame.SetActive(isDone);
    obj_UnClaim.SetActive(!isClaimed);
    obj_Claim.node.SetActive(isDone && !isClaimed);
    obj_Claimed.SetActive(isClaimed);
    // The count includes this row, so the last place is one less: in a list of 8 the row goes to
    // index 7.
    if (isClaimed) node.SetSiblingIndex(node.Parent()->Children().size() - 1);
}

void BQElement::OnClickBtnClaim() {
    if (data->isClaim()) return;

    // Recorded before the payments, so a repeated click ends at the check above.
    data->ClaimReward();
    for (const Reward& reward :
         {Reward(CurrencyType::GOLD, data->rwdGold), Reward(CurrencyType::GEM, data->rwdGem),
          Reward(CurrencyType::POWER_STONE, data->Powerstone)}) {
        reward.PayFrom(obj_Claim);
        reward.CountAsEarned();
    }
    EventDispatcher::PostEvent(EventID::OnBeginnerQuestClaim, 0);
    Refresh();
}

}  // namespace redoubt
