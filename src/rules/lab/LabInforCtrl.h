#pragma once

#include <map>

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "framework/events/Multicast.h"
#include "rules/lab/SO_LabManager.h"
#include "rules/lab/SlotUpgrade.h"

namespace redoubt {

/// Runs the research slots on the device's clock, and gives the bonuses that research has earned.
class LabInforCtrl : public GameActor {
public:
    float GetCurrentProperty(IdSubjectType id) const {
        return LapManager().GetSingleSubjectById(id).GetCurrentProperty();
    }
    const SO_LabManager& LapManager() const { return sO_LabManager; }

    bool IsInUpgrade(int slot) const { return activeUpgrades.contains(slot); }
    /// Null for an idle slot.
    const Subject_SO* GetSubjectBySlot(int slot) const;
    /// The gems that finish the slot's research now.
    int GetGemRush(int slot) const;

    /// Whether the slot is idle, and the subject below its maximum and in no slot. Ask before taking the
    /// gold.
    bool CanStartUpgrade(int slot, const Subject_SO& subject) const;
    /// Does nothing unless `CanStartUpgrade`.
    void StartUpgrade(int slot, const Subject_SO& subject);
    void UpgradeInforLab(const Subject_SO& subject) { StartUpgrade(indexSlotLab, subject); }
    /// Raises the subject's level and frees the slot. Does nothing for an idle slot.
    void CompleteUpgrade(int slot);
    /// For the caller that has taken the gems.
    void RushUpgrade(int slot) { CompleteUpgrade(slot); }

    /// A listener, `{this, &SlotView::Refresh}`, is called once a second while its slot is busy.
    void AddUpgradeListener(int slot, const Listener& listener) { onUpgradeEvents[slot].Add(listener); }
    void RemoveUpgradeListener(int slot, const Listener& listener) { onUpgradeEvents[slot].Remove(listener); }

    /// The slot chosen on the lab page, where the next research starts.
    int indexSlotLab = 0;

private:
    void OnCreate() override;
    void OnStart() override { Run(ResumeChecks()); }

    Routine ResumeChecks();
    void StartCheck(int slot);
    Routine CheckUpgrade(int slot, const Subject_SO* subject);

    const SO_LabManager& sO_LabManager = TableReaders::Records<SO_LabManager>(SO_LabManager::kTable);
    std::map<int, SlotUpgrade> activeUpgrades;
    std::map<int, Multicast> onUpgradeEvents;
};

}  // namespace redoubt
