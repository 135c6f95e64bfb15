#pragma once

/// The bookkeeping of a visit to the menu.
namespace redoubt::MenuVisit {

/// Opens or ends the beginner tasks' period and counts the day. Returns whether the period is running.
bool CheckActiveBeginnerQuests();
/// Takes back the strong tower that the first battle was lent, once.
void ResetDataTutorial();
/// Ends the first battle's phase, and at the first visit starts the menu's tutorial.
void StartTutorial();

}  // namespace redoubt::MenuVisit
