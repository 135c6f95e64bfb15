/*
 * Drives popups on a Board_UIs through simulated touches and keys, and checks the time factors
 * that pausing works on. Two panels of one sample class sit on the same board, told apart by their
 * id setting, and count their claims and event registrations. The tests open them through the
 * board, by activating the node or by a tap, because the way a panel comes up decides how soon it
 * answers. The last test needs no panels and watches Time::Scale while pauses and speed are
 * combined.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "framework/buttons/ControlAllButton.h"
#include "framework/panels/Board_UIs.h"
#include "framework/time/TimeGame.h"
#include "support/InterfaceTest.h"

namespace redoubt {
namespace {

class SamplePanel : public UIPanel {
public:
    UiPanelType GetId() const override { return id_; }

    int claims = 0;
    // Goes up and down with the two event hooks, so it is 1 while shown and 0 while hidden; a
    // doubled registration would show as 2.
    int registrations = 0;

private:
    void RegisterEvent() override { ++registrations; }
    void UnregisterEvent() override { --registrations; }
    // Closes its own panel, which is what makes a quick second tap arrive while the panel is
    // leaving.
    void Claim() {
        ++claims;
        Close();
    }

    UiPanelType id_ = Settings().Enum<UiPanelType>("id");
    Button& claim_ = Bind("claim", "Claim", &SamplePanel::Claim);
};
REGISTER_COMPONENT(SamplePanel);

class Panels : public InterfaceTest {
protected:
    void Open(SamplePanel& panel) {
        board.OpenBoard(panel.GetId());
        // Carries the panel past its first moments, in which it would ignore a tap.
        RunFor(1);
    }

    Board_UIs& board = Build(R"(<canvas class="Board_UIs">
        <include layout="frames/Popup" name="a" class="SamplePanel" id="PopupInfo" title="claim">
          <button name="claim" h="100"/></include>
        <include layout="frames/Popup" name="b" class="SamplePanel" id="PopupQuit" title="claim">
          <button name="claim" h="100"/></include></canvas>)")
                           .As<Board_UIs>();
    SamplePanel& a = Named<SamplePanel>("a");
    SamplePanel& b = Named<SamplePanel>("b");
};

TEST_F(Panels, OpeningOneHidesTheOneBefore) {
    Open(a);
    Open(b);
    EXPECT_FALSE(a.node.IsActive());
    EXPECT_EQ(a.registrations, 0);
    Open(a);
    EXPECT_TRUE(a.node.IsActive());
    EXPECT_FALSE(b.node.IsActive());
    EXPECT_EQ(a.registrations, 1);
    // The board holds no panel with this id, and asking for one yields null instead of failing.
    EXPECT_EQ(board.OpenAndReturnBoard(UiPanelType::PopupRate), nullptr);
}

TEST_F(Panels, ALeavingPanelTakesNoTapAndCanBeOpenedAgain) {
    Open(a);
    // Two quick presses: the first claims and starts the closing, the second falls on a panel on
    // its way out and must not claim again.
    for (int i = 0; i < 2; ++i) {
        Send({InputEvent::Kind::PointerDown, Named("a/claim").Centre()});
        Send({InputEvent::Kind::PointerUp, Named("a/claim").Centre()});
    }
    EXPECT_TRUE(a.IsClosing());
    EXPECT_EQ(a.claims, 1);

    Open(a);
    Tap("a/claim");
    EXPECT_EQ(a.claims, 2);
}

TEST_F(Panels, OneThatComesUpByItselfAnswersNoPressFromBeforeNorAtOnce) {
    Open(a);
    // Taken while the panel is shown, since the finger goes down at this spot after it has been
    // hidden.
    const Vec2 claim = Named("a/claim").Centre();
    a.Hide();

    // A finger already down where the button comes up.
    Send({InputEvent::Kind::PointerDown, claim});
    // Opened directly through the board, with no tap behind it, which is the case that makes the
    // panel wait before it answers.
    board.OpenBoard(a.GetId());
    RunFor(1);
    Send({InputEvent::Kind::PointerUp, claim});
    EXPECT_EQ(a.claims, 0);

    a.Hide();
    board.OpenBoard(a.GetId());
    Tap("a/claim");
    EXPECT_EQ(a.claims, 0) << "a tap in its first moments";
    RunFor(0.4);
    Tap("a/claim");
    EXPECT_EQ(a.claims, 1);

    // Opened by a tap, it answers the next one at once.
    Open(b);
    // Opens the other panel from inside a tap; the claim right after it is then answered without
    // the wait of 0.4 seconds used above.
    Named<Button>("b/claim").onClick.Connect(b, [this] { board.OpenBoard(a.GetId()); });
    Tap("b/claim");
    Tap("a/claim");
    EXPECT_EQ(a.claims, 2);
}

TEST_F(Panels, EscapeClosesOnlyTheTopOneEvenWhilePaused) {
    TimeGame::SetPause(true);
    Open(a);
    // Activated without the board, because opening it there would hide the first panel and leave
    // just one up. It comes later in the canvas and so lies on top.
    b.node.SetActive(true);
    RunFor(1);
    Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    RunFor(1);
    EXPECT_TRUE(a.node.IsActive());
    EXPECT_FALSE(b.node.IsActive());
}

TEST_F(Panels, TheGateLeavesOneButton) {
    Open(a);
    ControlAllButton::ActiveButton(a.Find("claim"));
    EXPECT_TRUE(a.Find<Button>("claim").IsPressable());
    EXPECT_FALSE(a.Find<Button>("btn_close").IsPressable());
    ControlAllButton::ActiveAllButton();
    EXPECT_TRUE(a.Find<Button>("btn_close").IsPressable());
}

using TimeFactors = EngineTest;

TEST_F(TimeFactors, MultiplyAndEndWithTheScene) {
    TimeGame::AddEventScene();
    Layout::Define("scenes/Empty", "<node/>");
    Scenes::LoadFirst("Empty");
    TimeGame::SetPause(true);
    TimeGame::SetPauseTutorial(true);
    TimeGame::SetTimeGameplay(2);
    TimeGame::SetPause(false);
    // The factors multiply: the tutorial's pause still gives 0, so 0 * 2 = 0. Once that ends as
    // well, 1 * 1 * 2 = 2.
    EXPECT_EQ(Time::Scale(), 0);
    TimeGame::SetPauseTutorial(false);
    EXPECT_EQ(Time::Scale(), 2);

    // Leaves both a pause and the double speed in force; the new scene must begin at 1, with
    // neither carried over.
    TimeGame::SetPause(true);
    Scenes::Load("Empty");
    Engine::Step();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace redoubt
