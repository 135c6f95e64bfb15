/*
 * Checks the world's drawing by its pixels, and the camera's conversions and the path history by
 * their numbers. A drawing test builds nodes from markup, lets time run where it has to, and draws
 * a frame through the camera, of which it reads single pixels or the area that has ink. With ten
 * pixels to the metre and y pointing up, a point (x, y) is looked for at pixel (100 + 10x, 100 -
 * 10y) while the camera stands at the origin.
 */
#include <fmt/core.h>

#include "engine/input/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/PathHistory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/WorldText.h"
#include "support/DrawingTest.h"

namespace redoubt {
namespace {

using CameraTest = EngineTest;

/// Ten pixels to the metre, with the origin at (100, 100).
class WorldTest : public DrawingTest {
protected:
    Bitmap World() {
        return Frame([](Painter& painter) { WorldRenderer::Draw(painter, {{0, 0}, {kSide, kSide}}); });
    }
    // Draws anew at each call, so two calls in a row show the same moment only because drawing
    // twice changes nothing.
    Rect Ink() { return InkedArea(World()); }

    Node& camera = Build(R"(<node><Camera orthographicSize="10"/></node>)");
};

TEST(PathHistoryTest, ASightingNotedAgainAtTheSameMomentChangesNothing) {
    // As when a frame is drawn twice.
    PathHistory once, twice;
    for (int step = 0; step <= 40; ++step) {
        const double time = step * 0.05;
        // x grows as the square of the step, so the speed differs from step to step, and a
        // sighting counted twice would bend the path.
        const Vec2 point{static_cast<float>(step * step), static_cast<float>(step)};
        once.Note(time, point, 1);
        twice.Note(time, point, 1);
        twice.Note(time, point, 1);
    }
    // Asks every hundredth of a second where sightings are five hundredths apart, so most of the
    // points compared lie between two sightings.
    for (int step = 0; step <= 200; ++step) EXPECT_EQ(once.At(step * 0.01), twice.At(step * 0.01)) << step;
}

TEST_F(CameraTest, ConvertsBetweenWorldAndViewport) {
    Node& node = Build(R"(<node position="1 -2"><Camera orthographicSize="12"/></node>)");
    Screen::SetPixelSize({500, 1000});
    // The view is 12 up and down from the camera at (1, -2), and half as wide as high, so 6 to
    // each side. Its lower right corner is (1 + 6, -2 - 12) = (7, -14), and the middle of its top
    // edge (1, 10).
    EXPECT_EQ(Camera::Main()->WorldToViewportPoint({7, -14}), Vec2(1, 0));
    EXPECT_EQ(Camera::Main()->ViewportToWorldPoint({0.5f, 1}), Vec2(1, 10));
    node.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(WorldTest, DrawsByOrderThenByArrivalWithTheOpacityOfTheTree) {
    Node& discs = Build(R"(<node position="0 5">
        <ring name="red" fill="#FF0000" order="1"/><ring name="green" fill="#00FF00"/><ring name="blue" fill="#0000FF"/>
    </node>)");
    // Red was built first but has the higher order, so it covers the others. Without it blue
    // shows, which has green's order and came later.
    EXPECT_THAT(World().At(100, 50), IsColor(255, 0, 0));
    discs.Require("red").SetActive(false);
    EXPECT_THAT(World().At(100, 50), IsColor(0, 0, 255));

    discs.Require("blue").Destroy();
    discs.opacity = 0.5f;
    // Seen from (2, 5) the discs at (0, 5) lie 2 metres to the left, at pixel (80, 100). Half of
    // green's 255 gives 128, so the parent's opacity reaches its child.
    camera.position = {2, 5};
    EXPECT_THAT(World().At(80, 100), IsColor(0, 128, 0));
}

TEST_F(WorldTest, WhatKeepsATopMarginFadesOutAsItNearsTheTopOfTheView) {
    Node& disc = Build(R"(<ring fill="#00FF00" radius="0.5" topMargin="0.2"/>)");
    // The margin ends 40 pixels down, and what is within 8 pixels below it fades.
    for (const auto& [height, green] : {std::pair{3.0f, 255}, {5.6f, 128}, {8.0f, 0}}) {
        disc.position = {0, height};
        const int row = ToInt(100 - height * 10);
        EXPECT_NEAR(World().At(100, row).g, green, 3) << height;
    }
}

TEST_F(WorldTest, ASpriteThatReachesIntoViewIsDrawnAndItsFlashEnds) {
    // Its middle is a metre outside the left edge, at -10, so culling by position alone would drop
    // it.
    auto& sprite =
        Build(R"(<sprite picture="enemies/Tank" size="1" scale="8" position="-11 0"/>)").As<SpriteRenderer>();
    const Pixel plain = World().At(2, 100);
    EXPECT_GT(plain.b, 0);
    sprite.Flash();
    EXPECT_GT(World().At(2, 100).g, std::max<int>(plain.g, 200));
    RunFor(0.2);
    EXPECT_THAT(World().At(2, 100), IsColor(plain.r, plain.g, plain.b));
}

TEST_F(WorldTest, ABurstFliesFromWhereItsNodeWasPutAndDies) {
    Node& sparks = Build(
        R"(<particles picture="fx/dot" size="1" burst="1" life="1" speed="4" direction="90" spread="0"/>)");
    // Moved after it was built but before it is first drawn: the burst must leave from here and
    // not from the origin.
    sparks.position = {3, 0};
    EXPECT_NEAR(Ink().Centre().x, 130, 1);

    // The node moves away, but a particle in flight stays on its own course: half a second at 4
    // metres a second upwards is 20 pixels, from row 100 to row 80.
    sparks.position = {-3, 0};
    RunFor(0.5);
    EXPECT_NEAR(glm::distance(Ink().Centre(), Vec2{130, 80}), 0, 1);
    // 1.1 seconds in all, just past the life of 1.
    RunFor(0.6);
    EXPECT_EQ(Ink().size.x, 0);
}

TEST_F(WorldTest, AStoppedStreamLivesOutItsParticles) {
    auto& smoke = Build(R"(<particles picture="fx/dot" size="1" rate="20" life="1"/>)").As<ParticleSystem>();
    RunFor(3);
    smoke.Stop();
    // The youngest particles are half a second old and still drawn; after 0.6 more, all are past
    // their life of 1 second.
    RunFor(0.5);
    EXPECT_GT(Ink().size.x, 0);
    RunFor(0.6);
    EXPECT_EQ(Ink().size.x, 0);
}

TEST_F(WorldTest, ATrailFollowsItsNodeButNotIntoItsNextLife) {
    Node& shot = Build(R"(<trail seconds="0.5" width="1" position="-6 0"/>)");
    // Sixty steps of 0.2 take the node from -6 to 6, which is pixel 160. Half a second is thirty
    // of these steps, or 6 metres, so the tail ends near pixel 100.
    for (int step = 0; step < 60; ++step) {
        shot.position.x += 0.2f;
        Engine::Step();
        World();
    }
    EXPECT_NEAR(Ink().Max().x, 160, 1);
    EXPECT_NEAR(Ink().min.x, 100, 5);

    // Switched off and on, the node starts a new life. Had the trail kept its old path, the jump
    // to the origin would draw a streak.
    shot.SetActive(false);
    shot.SetActive(true);
    shot.position = {0, 0};
    EXPECT_EQ(Ink().size.x, 0);
}

TEST_F(WorldTest, ATextThatReadsMarkupShowsItsPicturesInItsColourAndAnotherShowsTheTags) {
    for (const bool markup : {true, false}) {
        SCOPED_TRACE(markup ? "markup" : "plain");
        auto& text =
            Build(fmt::format(R"(<text size="8" color="#00FF00" edge="#00000000" markup="{}"/>)", markup))
                .As<WorldText>();
        text.SetText("<sprite=icons/arrow_right>");
        if (markup) {
            // A square of 1.1 ems, whose arrow takes 72 of 96 across and crosses its middle.
            EXPECT_NEAR(Ink().size.x, 88 * 72 / 96.0f, 2);
            EXPECT_THAT(World().At(100, 100), IsColor(0, 255, 0));
        } else {
            EXPECT_GT(Ink().size.x, 100);
        }
        // The step lets the destruction take effect, so that this text isn't in the next round's
        // picture.
        text.node.Destroy();
        Engine::Step();
    }
}

}  // namespace
}  // namespace redoubt
