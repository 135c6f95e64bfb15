/*
 * Keeps one row of the research list in step with its subject, and starts the research when the
 * player pays for it. SetData fills the fixed parts, draws the rest and subscribes the row. The
 * row does not know its target slot: it reads indexSlotLab, which SubjectManager sets when it
 * opens the list.
 */
#include "menu/lab/SubjectElementUI.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "menu/lab/LabPageTable.h"
#include "menu/lab/LabTexts.h"
#include "menu/lab/SubjectManager.h"
#include "rules/ConfigManager.h"
#include "rules/lab/LabInforCtrl.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {
namespace {

// Double kill beam subjects depend on the kill beam cluster, whatever their buying type. Any other
// subject is held back only if it is a reward whose category is still locked.
bool IsEarned(const Subject_SO& subject) {
    if (subject.labCategory == LabCategory::WORKSHOP_DOUBLE_KILL_BEAM) {
        return GameDatas::IsUnlockClusterUpgrader(UpgraderCategory::WORKSHOP_KILL_BEAM);
    }
    return subject.buyingType != BuyingType::REWARD ||
           GameDatas::IsClusterUnlockLabInfor(subject.labCategory);
}

}  // namespace

REGISTER_COMPONENT(SubjectElementUI);

void SubjectElementUI::SetData(const SubjectElementData& data) {
    BaseUICellView::SetData(data);
    subjectData = data.subject;
    Find<Image>("icon").SetPicture(LabPageTable::Get().icons.at(subjectData->id));
    Find<Label>("txt_description").SetText(subjectData->Description());
    UpdateUI();

    // Relics, which can shorten a research, announce themselves as a change of card level.
    for (const EventID id : {EventID::OnStartUpgradeSubject, EventID::OnUpgradeSubjectSuccess_SubjectId,
                             EventID::OnLevelCardChanged}) {
        EventDispatcher::AddEvent(id, this, &SubjectElementUI::UpdateUI);
    }
    // The stored price is reused here, so a change of gold only updates the overlay.
    EventDispatcher::AddEvent(EventID::OnGoldChanged, this, &SubjectElementUI::CheckBuy);
}

void SubjectElementUI::OnClickUpgrade() {
    LabInforCtrl& lab = Cfg().labCtrl;
    // Tested before the payment, so that no gold goes on a research that cannot start.
    if (!lab.CanStartUpgrade(lab.indexSlotLab, *subjectData)) return;
    if (!TryPay(CurrencyType::GOLD, static_cast<float>(price))) return;
    lab.UpgradeInforLab(*subjectData);
    // Reached only after a payment, so a refused tap leaves the list open.
    SubjectManager::instance()->Close();
    QuestEventManager::Upgrade(1);
}

// The price is settled first, since the gold label, CheckBuy and the later payment all use it.
// Above 16,777,216 a float cannot hold every whole number, so a price of 16,777,217 becomes
// 16,777,216 in all three.
void SubjectElementUI::UpdateUI() {
    // Balances are floats, so the price shown is the one that a float can hold.
    price = ToInt<std::int64_t>(static_cast<float>(subjectData->GetCurrentPrice()));

    txt_id.SetText(subjectData->Name());
    txt_time.SetText(Extensions::Display(TimeSpan::FromSeconds(subjectData->GetCurrentTime())));
    txt_gold.SetText(Extensions::FormatNumber(price));
    obj_OnProcess.SetActive(subjectData->isUpgrading());
    CheckUnlockSubject();
    CheckBuy();
    CheckUpgradeMaxSubject();
}

void SubjectElementUI::CheckUpgradeMaxSubject() {
    // At the last level the buy button and the duration give way to the max mark.
    const bool isMax = subjectData->currentLevel() >= subjectData->levelMax;
    txt_info.SetText(LabBonusText(*subjectData));
    obj_MaxUpgrader.SetActive(isMax);
    obj_Buy.node.SetActive(!isMax);
    duration_.SetActive(!isMax);
}

void SubjectElementUI::CheckUnlockSubject() {
    node.SetActive(IsEarned(*subjectData));
}

void SubjectElementUI::CheckBuy() {
    obj_NoBuy.ShowIfShort(CurrencyType::GOLD, static_cast<float>(price));
}

}  // namespace redoubt
