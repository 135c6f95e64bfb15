/*
 * Checks how an Animator moves nodes through the states of a clip set, and what it reports on the
 * way. Most tests build a small door whose leaf shows the pose, let time pass with RunFor and
 * compare the leaf or the reported events with the clips' timing. The clips are linear where a
 * position is measured, so it can be worked out by hand. The remaining tests look at the clips
 * themselves: their extent, and the mistakes that Define refuses.
 */
#include "engine/animation/Animator.h"

#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // A track with a bare number starts from wherever the node is and arrives at that number
        // when the clip ends. The opening's active flag is in brackets and holds from the start,
        // while the closing's bare 0 comes only at the end.
        ClipSet::Define("door", R"({
            "Open": {"seconds": 1, "ease": "Linear", "tracks": {"leaf.x": 100, "leaf.active": [1]}},
            "Close": {"seconds": 1, "ease": "Linear", "tracks": {"leaf.x": 0, "leaf.active": 0}},
            "Knock": {"seconds": 0.5, "next": "Idle", "events": {"tap": [0, 0.5]}},
            "Idle": {"seconds": 1, "loop": true, "on": {"knock": "Knock"}, "events": {"creak": 0.5}}})");
    }

    Animator& Door(const std::string& settings) {
        // The leaf starts at 40, a value that no clip leads to, so a test that finds it at 0 knows
        // that the rest state has posed it.
        Node& door = Build(R"(<node><node name="leaf" position="40 0"/><Animator clips="door" )" + settings +
                           "/></node>");
        leaf = &door.Require("leaf");
        return door.As<Animator>();
    }

    // Null until Door has built the nodes, and then the leaf of the latest door.
    Node* leaf = nullptr;
};

TEST_F(AnimatorTest, AnInterruptingStateGoesOnFromWhereTheNodeIs) {
    Animator& door = Door(R"(rest="Close")");
    EXPECT_EQ(leaf->position.x, 0);
    EXPECT_FALSE(leaf->IsActive());

    door.Play("Open");
    RunFor(0.5);
    door.Play("Close");
    RunFor(0.5);
    // Half of the opening brings the leaf to 50, and half of the closing takes it from there to
    // 25. Had the closing begun at the open end, it would stand at 50.
    EXPECT_NEAR(leaf->position.x, 25, 0.01);
    EXPECT_TRUE(leaf->IsActive());

    RunFor(0.5);
    EXPECT_FALSE(leaf->IsActive());
    EXPECT_FALSE(door.IsPlaying());
    EXPECT_EQ(door.CurrentState(), "Close");
}

TEST_F(AnimatorTest, AClipsExtentTakesInWhereAnEaseOvershootsItsKeys) {
    ClipSet::Define("pop", R"({"Pop": {"seconds": 1, "ease": "Linear",
        "tracks": {"scale": [[0, 0.5], [0.5, 1, "OutBack"]], "x": [[0, 2], [1, -1]]}}})");
    const Clip& pop = ClipSet::Named("pop").Require("Pop");
    const auto [least, most] = pop.Extent(NodeProperty::scale, 1);
    EXPECT_EQ(least, 0.5f);
    // OutBack shoots about a tenth past its goal, so on the way from 0.5 to 1 the scale reaches
    // about 1.05.
    EXPECT_GT(most, 1.04f);
    EXPECT_EQ(pop.Extent(NodeProperty::x, 0), std::pair(-1.0f, 2.0f));
    // The clip has no track for y, so the value passed in comes back as both ends.
    EXPECT_EQ(pop.Extent(NodeProperty::y, 7), std::pair(7.0f, 7.0f));
}

TEST_F(AnimatorTest, FollowsItsClockAndItsSpeed) {
    Animator& door = Door(R"(rest="Close" play="Open")");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(leaf->position.x, 0, 0.01);
    door.SetRealTime(true);
    RunFor(0.25);
    door.SetSpeed(2);
    RunFor(0.25);
    // The stopped clock adds nothing. Then 0.25 s at normal speed gives 25, and 0.25 s at double
    // speed 50 more.
    EXPECT_NEAR(leaf->position.x, 75, 0.01);
}

TEST_F(AnimatorTest, ReportsEventsInOrderThroughTriggersAndLoops) {
    Animator& door = Door(R"(play="Idle")");
    std::vector<std::string> heard;
    door.onStart.Connect([&](std::string_view state) { heard.push_back("+" + std::string(state)); });
    door.onComplete.Connect([&](std::string_view state) { heard.push_back("-" + std::string(state)); });
    door.onEvent.Connect([&](std::string_view, std::string_view event) { heard.emplace_back(event); });

    door.SetTrigger("knock");
    RunFor(2.1);
    // Knock lasts until 0.5 s, and its second tap comes before its completion. Idle creaks at 1 s,
    // starts over at 1.5 s and creaks again at 2 s. The Idle that the trigger cut short reports no
    // completion.
    EXPECT_THAT(heard,
                ElementsAre("+Knock", "tap", "tap", "-Knock", "+Idle", "creak", "-Idle", "+Idle", "creak"));
}

TEST_F(AnimatorTest, AListenerMayHideTheNodeAndShowingItStartsAfresh) {
    Animator& door = Door(R"(play="Knock")");
    door.onComplete.Connect([&](std::string_view) { door.node.SetActive(false); });
    RunFor(1);
    // The listener hides the node in the middle of the change to Idle, and the next state must not
    // begin on a hidden node.
    EXPECT_EQ(door.CurrentState(), "");
    door.node.SetActive(true);
    EXPECT_EQ(door.CurrentState(), "Knock");

    door.node.SetActive(false);
    // A state asked for while the node is hidden takes the place of the one it would start with.
    door.Play("Open");
    door.node.SetActive(true);
    EXPECT_EQ(door.CurrentState(), "Open");
}

TEST_F(AnimatorTest, ACosmeticStateInTheWorldIsPosedOnlyForDrawing) {
    Node& node = Build(R"(<node rotation="10"><Animator play="spin"/></node>)");
    RunFor(2.5);
    EXPECT_EQ(node.rotation, 10);
    Animator::PoseForDrawing();
    EXPECT_NEAR(node.rotation, 100, 0.01);
}

TEST_F(AnimatorTest, MistakesInClipsAreAssetErrors) {
    for (const char* clip :
         {R"({"secnds": 1})", R"({"loop": true})", R"({"next": "b"})", R"({"tracks": {"colour": 1}})",
          R"({"seconds": 1, "tracks": {"x": [[0.5, 0], [0.2, 1]]}})",
          R"({"seconds": 1, "events": {"late": 2}})", R"({"cosmetic": true, "events": {"lost": 0}})"}) {
        // The clip stands alone in its set, so its next state "b" doesn't exist. The other rows
        // have an unknown key or property, a loop without a length, keys that go back in time, an
        // event after the end, and an event in a cosmetic clip.
        EXPECT_THROW(ClipSet::Define("bad", std::string(R"({"a": )") + clip + "}"), AssetError) << clip;
    }
    EXPECT_THROW(Door("").Play("Slam"), AssetError);
}

}  // namespace
}  // namespace redoubt
