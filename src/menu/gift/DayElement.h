#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/BaseUICellView.h"
#include "menu/gift/DailyRewardSO.h"

namespace redoubt {

struct DayCellData : BaseUICellData {
    DailyData data;
    /// The day's number, from 1.
    int index = 0;
};

/// One day of the gift calendar.
class DayElement : public BaseUICellView<DayCellData> {
public:
    void SetData(const DayCellData& day) override;
    /// Pays the day's gold that many times over, unless it has been received.
    void OnClaim(int times);

    bool IsReceived() const;
    int indexDay() const { return _data.index; }
    /// Before the world's factor.
    int amountReward() const { return _data.data.goldRewrad; }

private:
    void ShowState();

    Image& iconDay = Find<Image>("iconDay");
    Label& txtDay = Find<Label>("txtDay");
    Label& txtAmount = Find<Label>("txtAmount");
    Node& objReceived = Find("objReceived");
    Node& iconRewardSuccess = Find("iconRewardSuccess");
};

}  // namespace redoubt
