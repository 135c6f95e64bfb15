#pragma once

#include <string>

namespace redoubt {

struct Subject_SO;

/// "Lab 1" for the slot of index 0.
std::string LabSlotTitle(int slot);

/// The bonus now and at the next level, or the last bonus alone when there is no next level.
std::string LabBonusText(const Subject_SO& subject);

}  // namespace redoubt
