#pragma once

#include "framework/actors/GameActor.h"
#include "framework/panels/UiPanelType.h"

namespace redoubt {

class PanelAnim;

/// The base of every screen and popup. It appears whenever it is shown, and a button named "btn_close"
/// closes it. A popup that comes up by itself, and not from a tap, takes no press that began before it came,
/// nor any in its first moments: a finger busy with what lay there must not answer it unread.
class UIPanel : public GameActor {
public:
    UIPanel();

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    /// Disappears, and hides when its animation is over.
    virtual void Close();
    virtual void Hide();
    /// Between `Close` and the end of its animation.
    bool IsClosing() const { return isClosing_ && IsEnabled(); }
    /// The scene's base layer, under every other panel.
    bool IsMainScreen() const;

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
    Routine HoldOffPresses();

    Widget& widget_ = Sibling<Widget>();
    PanelAnim* panelAnimator;
    bool isListening_ = false;
    bool isClosing_ = false;
};

}  // namespace redoubt
