#pragma once

#include "framework/actors/GameActor.h"
#include "framework/panels/UiPanelType.h"

namespace redoubt {

class PanelAnim;

/// The base of every screen and popup. It appears whenever it is shown, and a button named "btn_close"
/// closes it.
class UIPanel : public GameActor {
public:
    UIPanel();

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    /// Disappears, and hides when its animation is over.
    virtual void Close();
    virtual void Hide();
    /// Between `Close` and the end of its animation.
    bool IsClosing() const { return widget_.inert && IsEnabled(); }

protected:
    /// Runs at every showing. An override calls this one first, then fills the panel in.
    virtual void OnAppear();
    virtual void OnDisappear();
    /// Each `RegisterEvent` is matched by one `UnregisterEvent`, however the panel goes away.
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    void OnEnable() override { OnAppear(); }
    void OnDisable() override { StopListening(); }

private:
    void StopListening();

    Widget& widget_ = Sibling<Widget>();
    PanelAnim* panelAnimator;
    bool isListening_ = false;
};

}  // namespace redoubt
