#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// Where a track of points is stored, and how long it is.
struct TrackKeys {
    const Stored<int>& points;
    /// By the chest's mark.
    const Stored<bool, int>& claims;
    EventID pointsChanged;
    int length;
};

/// A chest that can be opened once, when the points reach its mark. Any tap shows what is inside.
class TrackChest : public GameActor {
public:
    void OnClaim();

protected:
    TrackChest(const TrackKeys& keys, std::string_view markLabel);

    int Mark() const { return mark_; }
    void SetMark(int mark);
    virtual void CheckCLaimed();
    virtual void Pay() = 0;

    Button& button_ = Bind(Sibling<Button>(), "OnClaim", &TrackChest::OnClaim);
    Label& txtGoldBonus = Find<Label>("txtGoldBonus");
    Label& txtGem = Find<Label>("txtGem");
    Label& txtPowerstone = Find<Label>("txtPowerstone");

private:
    static constexpr double kInfoSeconds = 0.6;

    void OnCreate() override;
    void OnDisable() override { objInfor.SetActive(false); }
    Routine FlashInfo();

    TrackKeys keys_;
    int mark_ = 0;
    RoutineHandle flash_;
    Label& markLabel_;
    Node& objClaimed = Find("objClaimed");
    Node& objBlur = Find("objBlur");
    Node& objInfor = Find("objInfor");
};

}  // namespace redoubt
