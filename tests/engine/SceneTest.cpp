/*
 * Checks node lifetimes, routines, scene loading, layout errors, easing and tweens by building
 * trees and running the engine over them. Witness writes its hooks, and Farewell its destruction,
 * to one Journal kept in AppState, so the order across nodes shows in a single list that
 * TakeJournal drains. Witness routines count in ticks the waits they get past, so a count still at
 * 0 shows that a routine was cut short.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    // Emptying the journal also lets a test call this just to discard the lines of its setup.
    return std::exchange(AppState<Journal>().lines, {});
}

/// Says when the routine that holds it is freed.
struct Farewell {
    std::string name;
    // A copy would write a line of its own when destroyed, so a Farewell is built in place and not
    // passed around.
    ~Farewell() { AppState<Journal>().lines.push_back(name + " freed"); }
};

class Witness : public Component {
public:
    void Note(const std::string& what) { AppState<Journal>().lines.push_back(node.Name() + " " + what); }

    Routine Tick() {
        for (;;) {
            co_await Seconds(0.5);
            ++ticks;
        }
    }
    Routine HideSelf() {
        // Switching the node off ends this routine and switching it on does not revive it. The
        // body still runs on to its next wait, but the increment after that is not reached.
        node.SetActive(false);
        node.SetActive(true);
        co_await NextFrame();
        ++ticks;
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }
    Routine CallThrow() {
        // The exception comes out of this await, so the increment is skipped and the calling
        // routine fails too.
        co_await Throw();
        ++ticks;
    }
    // Taken by value because a coroutine keeps such parameters in its frame, whereas a reference
    // could dangle after the first wait. The loop has no exit, so farewell goes when the frame is
    // freed.
    Routine Linger(std::string name) {
        const Farewell farewell{std::move(name)};
        for (;;) co_await NextFrame();
    }

    int ticks = 0;
    // Gives the layout test an attribute that must be a number, with 0 when it is absent.
    int size = Settings().Int("size", 0);

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Witness);

using Scene = EngineTest;

TEST_F(Scene, HooksRunInOrderAndDestructionWaitsForTheEndOfTheStep) {
    // The inactive c gets no hook at all, not even create or destroy. For the others each phase
    // finishes, parent before child, before the next begins.
    const Handle<Node> a = Build(R"(<node name="a" class="Witness">
        <node name="b" class="Witness"/><node name="c" class="Witness" active="false"/></node>)");
    Engine::Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

    a->Destroy();
    EXPECT_TRUE(a);
    Engine::Step();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(Scene, RoutinesKeepGameTimeAtEverySpeed) {
    auto& witness = root.AddChild("a").Add<Witness>();
    witness.Run(witness.Tick());
    for (const float scale : {1.0f, 0.0f, 5.0f, 1.5f, 0.5f}) {
        Time::SetScale(scale);
        witness.ticks = 0;
        // RunFor counts real seconds: at scale 1.5 these 10 make 15 game seconds, and one tick per
        // 0.5 gives 30. The count must be exact, so no time may be lost between waits. Delta stays
        // within 1/60 even at scale 5, so higher speed may not come from longer deltas.
        RunFor(10);
        EXPECT_EQ(witness.ticks, 20 * scale) << scale;
        EXPECT_LE(Time::Delta(), 1.0f / 60);
    }
}

TEST_F(Scene, ARoutineEndsWithItsNodeOrItsException) {
    auto& witness = root.AddChild("a").Add<Witness>();
    witness.Run(witness.HideSelf());
    const RoutineHandle failing = witness.Run(witness.CallThrow());
    RunFor(1);

    EXPECT_EQ(witness.ticks, 0);
    EXPECT_FALSE(failing.IsRunning());
    // The exception does not escape RunFor; it is collected in Failures, from which the test takes
    // it.
    EXPECT_THAT(Failures::Take(), ElementsAre("inner"));
}

TEST_F(Scene, AStoppedOrOrphanedRoutineIsFreedAtTheEndOfTheStep) {
    auto& kept = root.AddChild("kept").Add<Witness>();
    auto& doomed = root.AddChild("doomed").Add<Witness>();
    const RoutineHandle stopped = kept.Run(kept.Linger("stopped"));
    kept.Run(kept.Linger("running"));
    doomed.Run(doomed.Linger("orphan"));
    Engine::Step();
    TakeJournal();

    stopped.Stop();
    Engine::Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("stopped freed"));
    doomed.node.Destroy();
    Engine::Step();
    // The doomed node logs its disable and destroy hooks as well, so this looks for one line among
    // several.
    EXPECT_THAT(TakeJournal(), testing::Contains("orphan freed"));
    Engine::Step();
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("running freed")));
}

TEST_F(Scene, AHeldBackSceneWaitsAndASingleLoadReplacesTheOthers) {
    Layout::Define("scenes/One", R"(<node><node name="one" class="Witness"/></node>)");
    Layout::Define("scenes/Two", R"(<node><node name="two" class="Witness"/></node>)");
    // The name One stands for the layout scenes/One. While activation is held back, progress rests
    // at kReady and no scene becomes active.
    const auto load = Scenes::Load("One", Scenes::Mode::Additive);
    load->allowSceneActivation = false;
    RunFor(1);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(Scenes::ActiveName(), "");

    load->allowSceneActivation = true;
    RunFor(1);
    TakeJournal();
    // Loading without a mode replaces what is there: the old scene is destroyed before the new one
    // is created. After this single step two has not had its start hook.
    Scenes::Load("Two");
    Engine::Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("one disable", "one destroy", "two create", "two enable"));
}

TEST_F(Scene, LayoutMistakesNameTheirLine) {
    // The misspelt sise is deliberate. Most fragments begin with the line number between colons,
    // which shows that the mistake is placed correctly, and HasSubstr leaves the rest of the
    // message free.
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<node class='Witness' sise='3'/></node>", ":2: sise=\"3\" means nothing here"},
        {"<node class='Witness' size='big'/>", ":1: size=\"big\" must be a number"},
        {"<node>\n<node class='Witness' size='3' size='4'/></node>", ":2: size=\"3\" is written twice"},
        {"<node><Nothing/></node>", ":1: there is no element or class Nothing"},
        {"<node style='none'/>", "names an unknown style"},
        {"<node>\n\n<open></node>", ":3: "},
        {"<node>\n<canvas><image picture='no/such'/></canvas></node>",
         ":2: picture=\"no/such\" names no usable"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(Scene, EveryEaseRunsFromStartToEndWithoutAJump) {
    for (const EasingType type : EnumValues<EasingType>()) {
        const Easing ease(type);
        for (int i = 0; i < 1000; ++i) {
            // Samples 0.001 apart may differ by 0.05 at most, which leaves room for steep curves
            // but not for a break.
            ASSERT_NEAR(ease(i / 1000.0f), ease((i + 1) / 1000.0f), 0.05f) << EnumName(type) << " at " << i;
        }
    }
    // Worked by hand: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Easing(EasingType::OutQuad)(0.5f), 0.75f);
}

TEST_F(Scene, ASequencePlaysInTurnAndDiesWithItsTarget) {
    Node& node = root.AddChild("a");
    int completed = 0;
    Time::SetScale(0);
    // Game time stands still here, but RealTime on the first move also carries the one chained by
    // Then. After 1.5 seconds x has arrived and y is halfway through its own second, at 4 * 0.5 =
    // 2. The fade lacks RealTime, so opacity stays at 1.
    Tween::Move(node, {10, 0}, 1).RealTime().Then(Tween::Move(node, {10, 4}, 1).Ease(EasingType::Linear));
    Tween::DelayedCall(node, 2, [&] { ++completed; }).RealTime();
    Tween::Fade(node, 0, 1);
    RunFor(1.5);
    EXPECT_EQ(node.position.x, 10);
    EXPECT_NEAR(node.position.y, 2, 0.1);
    EXPECT_EQ(node.opacity, 1);

    // The delayed call is due at 2 seconds and the run goes on to 2.5, so completed stays 0 only
    // if the node's end cancels it.
    node.Destroy();
    RunFor(1);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace redoubt
