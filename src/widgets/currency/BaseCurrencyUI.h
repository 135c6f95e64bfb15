#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventID.h"

namespace redoubt {

/// A counter that re-reads its balance whenever it is shown and whenever an event announces a change.
class BaseCurrencyUI : public GameActor {
protected:
    explicit BaseCurrencyUI(EventID changed) : changed_(changed) {}

    virtual void OnRefresh() = 0;
    void OnEnable() override { OnRefresh(); }

    Label& txtCurrency = Find<Label>("txtCurrency");

private:
    void OnCreate() override;

    EventID changed_;
};

}  // namespace redoubt
