#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/ids/IdSubjectType.h"

namespace redoubt {

class Table;

/// What the lab page adds to the research table: the prices of the slots and the subjects' pictures.
struct LabPageTable {
    static constexpr std::string_view kTable = "data/lab_page.json";

    explicit LabPageTable(const Table& table);
    static const LabPageTable& Get();

    /// In gems, by slot.
    std::vector<int> costUnlockSlot;
    std::map<IdSubjectType, std::string> icons;
};

}  // namespace redoubt
