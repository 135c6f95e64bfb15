#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/ids/IdSubjectType.h"

namespace redoubt {

/// What the lab page adds to the research table: the prices of the slots and the subjects' pictures.
struct LabPageTable {
    LabPageTable();
    static const LabPageTable& Get();

    /// In gems, by slot.
    std::vector<int> costUnlockSlot;
    std::map<IdSubjectType, std::string> icons;
};

}  // namespace redoubt
