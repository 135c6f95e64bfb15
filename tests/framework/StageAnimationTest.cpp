/*
 * Plays a clip on the second of two animation layers and checks both the motion and the reported
 * events. StageAnimation starts the clip with a cross-fade, and the trigger passes on start, clip
 * event and completion, which the test gathers in one list to check their order.
 */
#include "framework/animation/StageAnimationTrigger.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using StageAnimationTest = EngineTest;

TEST_F(StageAnimationTest, CrossFadesALayerAndReportsEventsUnderTheFirstLayersState) {
    ClipSet::Define(
        "actor", R"({"Walk": {}, "Wave": {"seconds": 1, "tracks": {"x": [8]}, "events": {"hello": 0.5}}})");
    Node& actor = Build(R"(<node>
        <Animator clips="actor" rest="Walk"/><Animator clips="actor"/><StageAnimation/><StageAnimationTrigger/>
    </node>)");
    auto& trigger = actor.As<StageAnimationTrigger>();
    std::vector<std::string> heard;
    trigger.onStart.Connect([&](std::string_view state) { heard.emplace_back(state); });
    trigger.onComplete.Connect([&](std::string_view state) { heard.emplace_back(state); });
    trigger.onEvent.Connect(
        [&](auto state, auto event) { heard.push_back(std::string(state) + " " + std::string(event)); });

    EXPECT_EQ(actor.As<StageAnimation>().SetAnimation(1, "Wave", 0.5f), "Wave");
    RunFor(0.25);
    // Halfway through the half-second fade the clip has half its weight: 8 * 0.5 = 4.
    EXPECT_NEAR(actor.position.x, 4, 0.01);
    RunFor(2);
    // The clip event comes from Wave on the second layer, yet it is reported under Walk, the state
    // of the first layer.
    EXPECT_THAT(heard, testing::ElementsAre("Wave", "Walk hello", "Wave"));
}

}  // namespace
}  // namespace redoubt
