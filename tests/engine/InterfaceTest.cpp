/*
 * Builds small interface trees from markup and checks where nodes land, how the canvas fits the
 * window, and what taps, drags and typed text do. Each test calls Build, finds nodes by name
 * through Named, and then either reads their state at once or sends input and runs frames first.
 * The coordinates expected below rest on a canvas 1080 units wide and 1920 high, with y growing
 * downward.
 */
#include "support/InterfaceTest.h"

#include <array>

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace redoubt {
namespace {

TEST_F(InterfaceTest, WidgetsLandWhereTheirRulesSay) {
    struct Case {
        const char* inside;
        std::array<float, 4> rect;
    };
    // Rects are left, top, width, height. With no edge given a box is centred: (1080 - 100) / 2 =
    // 490. With bottom 20, 50% is taken of the 1900 left over. In the row, 1080 less 80 of
    // padding, 40 of gaps and 200 leaves 760, shared 1 to 3, so the last box is 570 wide and
    // starts at 40 + 200 + 20 + 190 + 20 = 470. The column's inactive box takes no room. The lone
    // box in the grid's second row is centred, at 230 + 210 = 440, and starts below 70 + 10.
    const Case cases[] = {
        {R"(<box name="it" square="100"/>)", {490, 910, 100, 100}},
        {R"(<box name="it" left="10" right="30" bottom="20" h="50%"/>)", {10, 950, 1040, 950}},
        {R"(<row inset="0" pad="40" gap="20"><box w="200"/><box w="fill"/>
            <box name="it" w="fill" grow="3" h="10"/></row>)",
         {470, 955, 570, 10}},
        {R"(<column top="0" w="400" h="500" justify="between"><box h="50"/><box h="50" active="false"/>
            <box name="it" h="100"/></column>)",
         {340, 400, 400, 100}},
        {R"(<grid top="0" w="620" columns="3" gap="10" justify="center"><box h="40"/><box h="70"/><box/>
            <box name="it" h="30"/></grid>)",
         {440, 80, 200, 30}},
        // A popup too high for the screen gives way in its scroll view.
        {R"(<column w="500"><box h="120"/><scroll name="it"><box h="5000"/></scroll></column>)",
         {290, 120, 500, 1800}},
    };
    for (const Case& c : cases) {
        Node& canvas = Build(std::string("<canvas>") + c.inside + "</canvas>");
        const Rect rect = Named("it").CanvasRect();
        EXPECT_THAT((std::array{rect.min.x, rect.min.y, rect.size.x, rect.size.y}),
                    testing::Pointwise(testing::FloatNear(0.01f), c.rect))
            << c.inside;
        canvas.Destroy();
    }
}

TEST_F(InterfaceTest, TheCanvasGrowsInATallWindowAndIsFramedInAWideOne) {
    // The width gives a scale of 540 / 1080 = 0.5, so 1200 pixels of height become 2400 canvas
    // units.
    Screen::SetPixelSize({540, 1200});
    EXPECT_EQ(Screen::CanvasSize(), Vec2(1080, 2400));
    // Here the height sets the scale, 960 / 1920 = 0.5. The canvas is 540 pixels wide with (1600 -
    // 540) / 2 = 530 pixels on either side, so its far corner falls at x = 1070.
    Screen::SetPixelSize({1600, 960});
    EXPECT_EQ(Screen::CanvasToPixels() * Screen::CanvasSize(), Vec2(1070, 960));
}

TEST_F(InterfaceTest, ATopBandPushesTheCanvasDownAndTakesNoneOfIt) {
    Build(R"(<node><canvas><box name="top" top="0" left="0" right="0" h="100" blocks="true"/>
        <box name="above" top="-150" left="0" w="100" h="100" blocks="true"/></canvas>
        <canvas topBand="true" pad="20"><box name="notice" w="500" h="160" blocks="true"
        active="false"/></canvas></node>)");
    // The band is the notice's 160 plus 20 of padding above and below, 200 in all. At 540 by 960
    // the two need 1920 + 200 = 2120 units of height, so the scale falls to 960 / 2120; at 1080 by
    // 2400 the canvas gets 2200 units at scale 1.
    struct Case {
        Vec2 window, canvas;
        float scale;
    };
    // A window that fits the band and the canvas as it is keeps its scale; a shorter one shrinks them both.
    for (const Case& c :
         {Case{{540, 960}, {1080, 1920}, 960.0f / 2120}, Case{{1080, 2400}, {1080, 2200}, 1}}) {
        Screen::SetPixelSize(c.window);
        // The pass before leaves the notice active, so it has to go off again before the state
        // without a band is checked.
        root.Require("notice").SetActive(false);
        EXPECT_EQ(Named("top").CanvasRect().min, Vec2(0, 0));
        EXPECT_EQ(Screen::TopBand(), 0);

        root.Require("notice").SetActive(true);
        EXPECT_EQ(Named("top").CanvasRect().min, Vec2(0, 0));
        EXPECT_EQ(Screen::TopBand(), 200);
        EXPECT_EQ(Screen::CanvasSize(), c.canvas);
        EXPECT_NEAR(Screen::CanvasToPixels().Vector({0, 1}).y, c.scale, 1e-4f);
        EXPECT_NEAR((Screen::CanvasToPixels() * Named("notice").CanvasRect().min).y, 20 * c.scale, 1e-3f);
        EXPECT_EQ(Interface::HitTest(Named("notice").Centre()), &Named("notice"));
        // What of the canvas is pushed up out of it is under the band, where nothing reaches it.
        EXPECT_EQ(Interface::HitTest(Named("above").Centre() + Vec2{0, 40}), nullptr);
        EXPECT_EQ(Interface::HitTest(Named("top").Centre()), &Named("top"));
    }
}

TEST_F(InterfaceTest, ALabelWrapsOrShrinksButNeverSpills) {
    Build(R"(<canvas><label name="line" w="200" text="a text far too long for its room"/>
        <label name="block" w="200" wrap="true" text="a text far too long for its room"/>
        <label name="tags" text="&lt;color=gold>5&lt;/color>"/><label name="bare" text="5"/></canvas>)");
    // The single line gives up text size to fit its 200 units, while the wrapping label keeps 32
    // and grows in height.
    EXPECT_LT(Named<Label>("line").ShownSize(), 32);
    EXPECT_EQ(Named<Label>("block").ShownSize(), 32);
    EXPECT_GT(Named("block").Size().y, 2 * Named("line").Size().y);
    for (const char* name : {"line", "block"}) EXPECT_LE(Named<Label>(name).TextRect().size.x, 201);

    EXPECT_EQ(Named("tags").Size(), Named("bare").Size());
    // Markup takes no width, but plain text shows its tags, so eight characters stand where the
    // bare label has one.
    Named<Label>("tags").SetPlainText("<b>5</b>");
    EXPECT_GT(Named("tags").Size().x, 3 * Named("bare").Size().x);
}

TEST_F(InterfaceTest, OnlyATapThatReachesAButtonClicksIt) {
    Build(
        R"(<canvas><scroll name="list" top="0" w="500" h="500"><button name="button" h="400"/><box h="3000"/></scroll>
        <box name="cover" inset="0" blocks="true" active="false"/></canvas>)");
    int clicks = 0;
    auto& button = Named<Button>("button");
    button.onClick.Connect([&] { ++clicks; });

    // A press and a release that arrive within one frame are both seen.
    Input::Push({InputEvent::Kind::PointerDown, button.Centre()});
    Input::Push({InputEvent::Kind::PointerUp, button.Centre()});
    RunFor(0.1);
    EXPECT_EQ(clicks, 1);

    // None of these three may add a click: the cover takes the tap, the first drag lets go outside
    // the button, and the second starts on the button but scrolls the list.
    root.Require("cover").SetActive(true);
    Tap("button");
    root.Require("cover").SetActive(false);
    Drag(button.Centre(), {1000, 200});
    Drag({540, 300}, {540, 100});
    EXPECT_EQ(clicks, 1);

    auto& list = Named<ScrollView>("list");
    // The drag covers 200 units, and the list coasts over 100 more after the release. Its offset
    // is then above 250, past the button's centre at 200, and the button cannot be pressed until
    // Reveal brings it back, which needs no further frame.
    const float released = list.Offset();
    RunFor(3);
    EXPECT_GT(released, 150);
    EXPECT_GT(list.Offset(), released + 100);
    EXPECT_FALSE(button.IsPressable());
    ScrollView::Reveal(button);
    EXPECT_TRUE(button.IsPressable());
}

TEST_F(InterfaceTest, ASwipeTurnsOnePage) {
    Build(
        R"(<canvas><pages name="pages" inset="0" swipe="true"><box/><box name="second"/><box/></pages></canvas>)");
    // Dragging left moves forward, and pages count from 0. The turn needs time to settle before
    // the centre can match exactly.
    Drag({1000, 500}, {100, 500});
    RunFor(1);
    EXPECT_EQ(Named<PagedView>("pages").Page(), 1);
    EXPECT_EQ(Named("second").Centre(), Vec2(540, 960));
}

TEST_F(InterfaceTest, AFieldCountsCharacters) {
    Build(R"(<canvas><input name="field" maxCharacters="4"/></canvas>)");
    Engine::Step();
    // The tab is dropped without using up a place, so V, i, ệ and t fill the four and the rest is
    // cut. Counting UTF-8 bytes would cut sooner, as ệ takes more than one; Backspace likewise
    // removes it whole.
    Send({.kind = InputEvent::Kind::Text, .text = "Vi\tệt Nam"});
    EXPECT_EQ(Named<Label>("field").Text(), "Việt");
    for (int i = 0; i < 2; ++i) Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Backspace});
    EXPECT_EQ(Named<Label>("field").Text(), "Vi");
}

}  // namespace
}  // namespace redoubt
