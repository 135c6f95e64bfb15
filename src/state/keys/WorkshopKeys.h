/*
 * Describes how workshop and lab progress is saved, and wraps the research slots in functions so
 * that callers never handle their entry directly. Levels are kept per upgrader, group or subject,
 * cluster flags per category, and the two counts once for the player. Research spans two entries:
 * a slot holds the number of a subject, and that subject's target time is kept under the subject
 * and not under the slot.
 */
#pragma once

#include "state/ids/IdSubjectType.h"
#include "state/ids/LabCategory.h"
#include "state/ids/UpgraderCategory.h"
#include "state/ids/UpgraderGroupID.h"
#include "state/ids/UpgraderID.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The workshop's levels and clusters, and the lab's research.
class WorkshopKeys {
public:
    // Starts at 1 and cannot be 0, so a purchase covers at least one level. The event lets views
    // that depend on the count follow a change.
    static constexpr Stored<int> CountBuyXUpgrader{
        "Key_CountBuyXUpgrader",
        {.initial = 1, .range = UpToTheTable(1), .posts = EventID::OnChangeCountBuyX}};
    static constexpr Stored<int, UpgraderID> GetLevelUpgraderInforTower{
        "LevelUpgraderInforTower", {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUpgraderInforTower{GetLevelUpgraderInforTower};
    static constexpr Stored<int, UpgraderGroupID> GetLevelUpgraderGroupTower{
        "LevelUpgraderGroupTower", {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelUpgraderGroupTower{GetLevelUpgraderGroupTower};
    static constexpr Stored<bool, UpgraderCategory> IsUnlockClusterUpgrader{"ClusterUpgrader"};
    // This setter and the next write opposite values to the same flag, so the later call decides.
    static constexpr FixedSetter UnlockClusterUpgrader{IsUnlockClusterUpgrader, true};
    static constexpr FixedSetter LockClusterUpgrader{IsUnlockClusterUpgrader, false};

    static constexpr int kLabSlots = 5;
    // One slot is open from the start, which leaves four to unlock before the count reaches
    // kLabSlots.
    static constexpr Stored<int> CountSlotLabUnlock{"CountSlotUnlock",
                                                    {.initial = 1, .range = Between(1, kLabSlots)}};
    static constexpr Stored<int, IdSubjectType> GetLevelSubjectLab{"LevelSubjectLab",
                                                                   {.initial = 1, .range = UpToTheTable(1)}};
    static constexpr Setter SetLevelSubjectLab{GetLevelSubjectLab};
    static constexpr Stored<JsonDate, IdSubjectType> GetTimeTargetSubject{"Timetargetsubject"};
    static constexpr Setter SetTimeTargetSubject{GetTimeTargetSubject};
    static constexpr Stored<bool, LabCategory> IsClusterUnlockLabInfor{"UnlockLabInfor"};
    static constexpr FixedSetter UnlockClusterLabInfor{IsClusterUnlockLabInfor, true};

    // Lies below zero so that a subject numbered 0 would still differ from an empty slot.
    static constexpr int kEmptySlot = -1;
    /// The number of the subject in a research slot, or `kEmptySlot`.
    static int SlotSave(int slot) { return SubjectInSlot(slot); }
    static void SlotSave(int slot, IdSubjectType id) { SubjectInSlot.Set(slot, static_cast<int>(id)); }
    static void SetNullSlotSave(int slot) { SubjectInSlot.Set(slot, kEmptySlot); }

private:
    // The lower end has to be kEmptySlot and not 0, or clearing a slot would fall outside the
    // range.
    static constexpr Stored<int, int> SubjectInSlot{"SlotSave",
                                                    {.initial = kEmptySlot, .range = NotBelow(kEmptySlot)}};
};

}  // namespace redoubt
