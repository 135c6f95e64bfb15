#include <functional>
#include <string>

#include "engine/graphics/Display.h"
#include "engine/input/Screen.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "support/DrawingTest.h"
#include "support/InterfaceTest.h"

namespace redoubt {
namespace {

/// A panel of the usual pieces, and a list, in a window of a quarter of the canvas's size.
constexpr std::string_view kPanel = R"(<canvas>
  <column name="panel" top="40" w="900" pad="40" gap="20" bg="panel" radius="32" stroke="line">
    <row gap="20">
      <image name="icon" picture="icons/arena" square="120" color="gold"/>
      <label name="title" text="Redoubt" size="64" w="fill" colorOff="muted"/>
    </row>
    <progress name="bar" h="40" value="0.3" color="gain" bg="row"/>
    <box name="badge" square="80" bg="danger" radius="40"/>
    <box name="hidden" h="60" bg="gold" active="false"/>
    <scroll name="list" h="300" bg="row" clip="true">
      <label text="one" h="120"/><label text="two" h="120"/><label text="three" h="120"/>
      <label text="four" h="120"/>
    </scroll>
  </column>
</canvas>)";

int Differences(const Bitmap& a, const Bitmap& b) {
    return static_cast<int>(a.Differing(b).size());
}

class InterfaceDrawingTest : public InterfaceTest {
protected:
    InterfaceDrawingTest() { Screen::SetPixelSize(display.PixelSize()); }

    /// Draws one frame after a step, as the game does.
    Bitmap Frame(const std::function<void(Painter&)>& drawUnder = {}) {
        Engine::Step();
        Painter& painter = display.BeginFrame({0, 0, 0, 1});
        Interface::Draw(painter, drawUnder);
        Bitmap frame = display.Capture();
        display.Present();
        return frame;
    }

    /// Draws one frame after a step, as `Frame` does, and then the same frame afresh from all its pieces.
    std::pair<Bitmap, Bitmap> DrawnAndAfresh(const std::function<void(Painter&)>& drawUnder = {},
                                             Interface::Afresh way = Interface::Afresh::pieceByPiece) {
        Engine::Step();
        Painter& painter = display.BeginFrame({0, 0, 0, 1});
        Interface::Draw(painter, drawUnder);
        Bitmap drawn = display.Capture();
        Interface::DrawAfresh(display.BeginFrame({0, 0, 0, 1}), drawUnder, way);
        Bitmap afresh = display.Capture();
        display.Present();
        return {std::move(drawn), std::move(afresh)};
    }

    /// The pixels where a frame and the same frame drawn afresh differ.
    int CheckedFrame() {
        const auto [drawn, afresh] = DrawnAndAfresh();
        return Differences(drawn, afresh);
    }

    /// Draws frames until what holds still has been given its layers.
    void Settle() {
        for (int frame = 0; frame <= Interface::kStillFrames; ++frame) Frame();
    }

    /// Destroys it now, as the end of a step does.
    static void Remove(Node& node) {
        node.Destroy();
        Engine::Step();
    }

    Display display{{.title = "test", .size = {270, 480}, .offscreen = true}};
};

TEST_F(InterfaceDrawingTest, WhatHoldsStillIsShownAgainFromALayerOfItsOwn) {
    Build(kPanel);
    const Bitmap first = Frame();
    const int pieces = display.LastFrame().triangles;
    Settle();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Differences(Frame(), first), 0);
    EXPECT_LE(display.LastFrame().triangles, 2);
    EXPECT_GT(pieces, 100);
}

TEST_F(InterfaceDrawingTest, EveryKindOfChangeShowsInTheNextFrame) {
    struct Case {
        const char* change;
        std::function<void(Node& root)> make;
    };
    const Case cases[] = {
        {"text", [](Node& root) { root.Require("title").As<Label>().SetText("Changed"); }},
        {"text colour",
         [](Node& root) { root.Require("title").As<Label>().SetColor(Color::Named("danger")); }},
        {"picture", [](Node& root) { root.Require("icon").As<Image>().SetPicture("icons/cards"); }},
        {"tint", [](Node& root) { root.Require("icon").As<Image>().SetColor(Color::Named("teal")); }},
        {"background",
         [](Node& root) { root.Require("badge").As<Widget>().SetBackground(Color::Named("gain")); }},
        {"stroke", [](Node& root) { root.Require("panel").As<Widget>().SetStroke(Color::Named("gold")); }},
        {"look", [](Node& root) { root.Require("panel").As<Widget>().SetGreyed(true); }},
        {"value", [](Node& root) { root.Require("bar").As<ProgressBar>().SetValue(0.9f); }},
        {"place", [](Node& root) { root.Require("badge").As<Widget>().node.position.x += 100; }},
        {"size", [](Node& root) { root.Require("badge").As<Widget>().SetWidth(300); }},
        {"scale", [](Node& root) { root.Require("panel").As<Widget>().node.SetScale(0.9f); }},
        {"turn", [](Node& root) { root.Require("icon").As<Widget>().node.rotation = 30; }},
        {"opacity", [](Node& root) { root.Require("panel").As<Widget>().node.opacity = 0.5f; }},
        {"shown", [](Node& root) { root.Require("hidden").SetActive(true); }},
        {"hidden", [](Node& root) { root.Require("badge").SetActive(false); }},
        {"scrolled", [](Node& root) { root.Require("list").As<ScrollView>().SetOffset(90); }},
        {"tweened",
         [](Node& root) {
             Tween::Move(root.Require("badge"), {300, 0}, 0.1f).RealTime();
         }},
        {"window scale",
         [](Node&) {
             Screen::SetPixelSize({270, 400});
         }},
    };
    // What stays on the screen throughout: a scale that the frame before didn't draw at is one that is
    // changing, so what has it isn't snapped to whole pixels yet.
    Build(R"(<canvas order="-1"><label text="Redoubt" bottom="0"/></canvas>)");
    for (const Case& c : cases) {
        // What the first two frames of the changed panel show: the first piece by piece, with what has just
        // changed its scale not yet snapped to whole pixels, and the second snapped.
        Node& fresh = Build(kPanel);
        c.make(root);
        const Bitmap expectedFirst = Frame();
        const Bitmap expectedSecond = Frame();
        Remove(fresh);
        Screen::SetPixelSize(display.PixelSize());

        Node& canvas = Build(kPanel);
        Settle();
        const Bitmap before = Frame();
        c.make(root);
        const Bitmap after = Frame();
        EXPECT_GT(Differences(after, before), 0) << c.change;
        // The tween goes on moving.
        if (std::string_view(c.change) != "tweened") {
            EXPECT_EQ(Differences(after, expectedFirst), 0) << c.change;
            EXPECT_EQ(Differences(Frame(), expectedSecond), 0) << c.change;
        }
        Remove(canvas);
        Screen::SetPixelSize(display.PixelSize());
    }
}

TEST_F(InterfaceDrawingTest, AnAnimatorShowsInEveryFrame) {
    Build(R"(<canvas><image name="glow" picture="icons/arena" square="400">
        <Animator play="breathe" realTime="true"/></image></canvas>)");
    Bitmap last = Frame();
    for (int frame = 0; frame < 5; ++frame) {
        RunFor(0.1);
        const Bitmap next = Frame();
        EXPECT_GT(Differences(next, last), 0) << frame;
        last = next;
    }
}

TEST_F(InterfaceDrawingTest, WhatLayersShowIsDrawnAfreshPixelForPixelThroughCopiesOfThem) {
    // Soft edges and see-through pieces over a bright red, where a layer's own rounding shows most.
    const auto red = [](Painter& painter) {
        painter.SetTransform({});
        painter.Fill({{0, 0}, {270, 480}}, 0, {1, 0, 0, 1}, {1, 0, 0, 1});
    };
    Build(R"(<canvas><column name="panel" top="40" w="900" pad="40" gap="20" bg="panel" radius="32"
        opacity="0.6"><row name="heading" gap="20" bg="gold" radius="20" opacity="0.7"><image picture="icons/arena" square="120" color="gold"/>
        <label text="Redoubt" size="64" w="fill"/></row>
        <progress name="bar" h="40" value="0.3" color="gain" bg="row"/></column></canvas>)");
    for (int frame = 0; frame <= Interface::kStillFrames; ++frame) DrawnAndAfresh(red);
    // The bar moves while the heading holds still, which is then drawn into the panel's layer from its own.
    for (int frame = 0; frame <= Interface::kStillFrames; ++frame) {
        Named<ProgressBar>("bar").SetValue(0.4f + 0.1f * static_cast<float>(frame));
        DrawnAndAfresh(red);
    }
    for (int frame = 0; frame <= Interface::kStillFrames + 2; ++frame) {
        const auto [drawn, afresh] = DrawnAndAfresh(red, Interface::Afresh::throughLayerCopies);
        int differing = 0;
        for (std::size_t pixel = 0; pixel < drawn.pixels.size(); ++pixel) {
            const Pixel p = drawn.pixels[pixel], q = afresh.pixels[pixel];
            differing += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << frame;
    }
}

TEST_F(InterfaceDrawingTest, ALayerThatShowedAStandInIsDrawnAgainWhenThePictureIsReady) {
    constexpr std::string_view kArt = R"(<canvas><box name="panel" w="1080" h="1080" bg="panel">
        <label text="Redoubt"/><image name="art" picture="icons/arena" inset="0"/></box></canvas>)";
    const auto frameWithPicturesReady = [this] {
        Engine::Step();
        Painter& painter = display.BeginFrame({0, 0, 0, 1});
        painter.AwaitPictures();
        Interface::Draw(painter);
        Bitmap frame = display.Capture();
        display.Present();
        return frame;
    };
    Node& canvas = Build(kArt);
    Frame();
    Frame();
    // Seen for the first time after the first frame, and large, so rasterised in the background.
    Named<Image>("art").SetPicture("worlds/planet_2");
    Frame();
    Frame();
    const Bitmap ready = frameWithPicturesReady();
    Remove(canvas);

    Build(kArt);
    Named<Image>("art").SetPicture("worlds/planet_2");
    EXPECT_EQ(Differences(frameWithPicturesReady(), ready), 0);
}

TEST_F(InterfaceDrawingTest, NothingHiddenUnderAFullScreenOpaqueBackgroundIsDrawn) {
    struct Case {
        const char* cover;
        bool hidesUnder;
    };
    const Case cases[] = {
        {R"(<box inset="0" bg="backdrop"/>)", true},
        {R"(<box inset="0" bg="backdrop/90"/>)", false},
        {R"(<box inset="0" bg="backdrop" radius="40"/>)", false},
        {R"(<box top="0" w="1000" h="1920" bg="backdrop"/>)", false},
    };
    for (const Case& c : cases) {
        const std::string cover = std::string(R"(<canvas order="1">)") + c.cover + "</canvas>";
        Node& alone = Build(cover);
        Frame();
        const int coverAlone = display.LastFrame().triangles;
        Remove(alone);

        Node& under = Build(kPanel);
        Node& over = Build(cover);
        int drawnUnder = 0;
        Frame([&](Painter&) { ++drawnUnder; });
        EXPECT_EQ(drawnUnder == 0, c.hidesUnder) << c.cover;
        EXPECT_EQ(display.LastFrame().triangles == coverAlone, c.hidesUnder) << c.cover;
        under.Destroy();
        Remove(over);
    }
}

TEST_F(InterfaceDrawingTest, WhatLiesUnderIsDrawnOnlyBetweenTheOpaqueBandsThatCrossTheScreen) {
    // Red squares in rows of ten, all over the screen.
    const auto squares = [](int rows) {
        return [rows](Painter& painter) {
            painter.SetTransform({});
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < 10; ++column) {
                    const Color red{1, 0, 0, 1};
                    painter.Fill({{column * 27.0f, row * 48.0f}, {20, 40}}, 0, red, red);
                }
            }
        };
    };
    Frame(squares(6));
    const int topSquares = display.LastFrame().triangles;

    // The panel's rounded corners let what is under them show; the bar under it joins it to the bottom.
    Build(R"(<canvas><box bottom="100" left="0" right="0" h="744" bg="panel" radius="60"/>
        <box bottom="0" left="0" right="0" h="200" bg="backdrop"/></canvas>)");
    for (int frame = 0; frame < 3; ++frame) Frame();
    const int bands = display.LastFrame().triangles;
    const Bitmap frame = Frame(squares(10));
    // Only the top six rows are above the panel's straight sides.
    EXPECT_EQ(display.LastFrame().triangles, bands + topSquares);
    EXPECT_THAT(frame.At(10, 20), IsColor(255, 0, 0));
    EXPECT_THAT(frame.At(1, 270), IsColor(255, 0, 0));
}

TEST_F(InterfaceDrawingTest, TheTopBandShowsOverAFullScreenCoverAndNothingOfTheScreenShowsInIt) {
    // The cover lies above the band in order, and a bar of the screen is pushed up where the band is.
    Build(R"(<canvas order="1"><box inset="0" bg="backdrop"/>
        <box top="-400" left="0" right="0" h="380" bg="gold"/></canvas>)");
    Node& band =
        Build(R"(<canvas topBand="true" pad="20"><box left="0" right="0" h="160" bg="danger"/></canvas>)");
    for (int frame = 0; frame <= Interface::kStillFrames; ++frame) ASSERT_EQ(CheckedFrame(), 0) << frame;
    const Bitmap frame = Frame();
    EXPECT_THAT(frame.At(135, 2), IsColor(0, 0, 0));
    EXPECT_THAT(frame.At(135, 25), IsColor(255, 95, 109));
    EXPECT_THAT(frame.At(135, 60), IsColor(11, 16, 32));

    Remove(band);
    EXPECT_EQ(CheckedFrame(), 0);
    EXPECT_THAT(Frame().At(135, 2), IsColor(11, 16, 32));
}

TEST_F(InterfaceDrawingTest, WhatHangsOutOfAWidgetOffTheScreenShowsWhereItReachesIn) {
    // A drop-down list under its button, which lies beyond the right edge, as on a page sliding in.
    Build(R"(<canvas><box name="button" square="96" top="100" right="-300" bg="gold">
        <column top="160" right="0" w="440" h="300" bg="panel"/></box></canvas>)");
    EXPECT_EQ(CheckedFrame(), 0);
    const Bitmap frame = Frame();
    EXPECT_THAT(frame.At(265, 100), testing::Not(IsColor(0, 0, 0)));
}

TEST_F(InterfaceDrawingTest, AWidgetMadeWhereAnotherWasDestroyedIsDrawnAsItIs) {
    Build(R"(<canvas><box name="panel" w="800" h="300" bg="panel"/></canvas>)");
    Layout::Define("word", R"(<label name="word" w="600" h="120" size="64"/>)");
    Node& panel = root.Require("panel");
    Label& alpha = Layout::Instantiate<Label>("word", panel);
    alpha.SetText("Alpha");
    Settle();

    // Steps with no frame drawn between them, as while the window is minimised or a driver plays.
    alpha.node.Destroy();
    Engine::Step();
    // The arena gives the new label the old one's memory, and it has been changed as often.
    Layout::Instantiate<Label>("word", panel).SetText("Omega");
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(CheckedFrame(), 0) << frame;
}

TEST_F(InterfaceDrawingTest, WhatChangedUnderACoverIsDrawnWholeOnceUncovered) {
    Build(R"(<canvas><label name="count" text="12" size="96"/></canvas>)");
    Build(R"(<canvas order="1"><box name="cover" inset="0" bg="backdrop" active="false"/></canvas>)");
    Settle();
    root.Require("cover").SetActive(true);
    Frame();
    Named<Label>("count").SetText("12345678");
    Settle();
    root.Require("cover").SetActive(false);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(CheckedFrame(), 0) << frame;
}

TEST_F(InterfaceDrawingTest, APartBackOnTheScreenIsDrawnSharp) {
    Build(R"(<canvas>
      <column name="tab" w="800" pad="40" bg="panel"><label text="Redoubt" size="64"/>
        <image name="icon" picture="icons/arena" square="400"/></column>
      <box name="other" inset="0" active="false"><label text="Redoubt" size="64"/></box>
    </canvas>)");
    // A scale that the other page has nothing at.
    Named("icon").node.SetScale(0.8f);
    Settle();
    const auto show = [this](bool tab) {
        root.Require("tab").SetActive(tab);
        root.Require("other").SetActive(!tab);
    };
    show(false);
    Frame();
    Frame();
    show(true);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(CheckedFrame(), 0) << frame;
}

TEST_F(InterfaceDrawingTest, ACounterThatTicksCostsNoNewTextures) {
    Build(R"(<canvas><column name="panel" top="40" w="900" pad="40" gap="20" bg="panel" radius="32">
        <label name="title" text="Redoubt" size="64"/><image picture="icons/arena" square="200"/>
        <label name="count" text="0" size="64"/></column></canvas>)");
    const auto tick = [this](int frames, int every) {
        int made = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % every == 0) Named<Label>("count").SetText(std::to_string(frame));
            EXPECT_EQ(CheckedFrame(), 0) << frame;
            made += display.LastFrame().layerTextures;
        }
        return made;
    };
    // What doesn't change gets its layers once.
    EXPECT_GT(tick(2 * Interface::kStillFrames, 2), 0);
    EXPECT_EQ(tick(2 * Interface::kStillFrames, 2), 0);
    EXPECT_EQ(tick(4 * Interface::kStillFrames, 60), 0);
    // A layer drawn again takes the texture of the one it replaces.
    Named<Label>("title").SetText("Redoubts");
    EXPECT_EQ(tick(2 * Interface::kStillFrames, 2), 0);
}

TEST_F(InterfaceDrawingTest, LayersHoldAFewScreensAtMost) {
    for (int canvas = 0; canvas < 6; ++canvas)
        Build(R"(<canvas><box inset="0" bg="panel/20"><label text="Redoubt" size="96"/></box></canvas>)");
    Settle();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(CheckedFrame(), 0) << frame;
    const Vec2 screen = display.PixelSize();
    EXPECT_GT(display.LastFrame().layerPixels, 0);
    EXPECT_LE(display.LastFrame().layerPixels, 3 * screen.x * screen.y);
}

}  // namespace
}  // namespace redoubt
