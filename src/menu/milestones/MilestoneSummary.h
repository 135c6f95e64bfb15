#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// The face of the home page's milestones button: the rewards that wait, else the chosen world's next goal.
class MilestoneSummary : public Singleton<MilestoneSummary> {
public:
    void Refresh();

private:
    Label& txtStatus = Find<Label>("txtStatus");
    ProgressBar& progress = Find<ProgressBar>("progress");
};

}  // namespace redoubt
