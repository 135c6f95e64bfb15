#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/graphics/FrameMemory.h"
#include "support/DrawingTest.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PainterTest = DrawingTest;
using AssetTest = EngineTest;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

/// A grey PNG whose pixels are stored without compression, which is all this test needs of the format.
std::string StoredPng(std::uint32_t width, std::uint32_t height) {
    // PNG writes its numbers with the highest byte first.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](std::string_view type, const std::string& data) {
        // The checksum covers the type and the data but not the length, which counts the data
        // alone. It starts with all bits set and is inverted at the end.
        std::uint32_t crc = 0xFFFFFFFF;
        for (const char byte : std::string(type) + data) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
        return bigEndian(static_cast<std::uint32_t>(data.size())) + std::string(type) + data +
               bigEndian(~crc);
    };
    std::string rows;
    // A zero byte goes before each row, which tells the decoder that the row is not filtered; then
    // comes one byte for each grey pixel.
    for (std::uint32_t y = 0; y < height; ++y) rows += std::string(1, '\0') + std::string(width, '\x80');
    // The Adler-32 checksum that closes the zlib stream: a starts at 1, b sums up the values of a.
    std::uint32_t a = 1, b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // All rows go into one stored block, whose length has 16 bits, so they must stay below 65536
    // bytes. The largest picture here, 3 by 2049, takes 4 * 2049 = 8196.
    const auto size = static_cast<std::uint16_t>(rows.size());
    // The block's length goes low byte first, followed by its complement, unlike the big-endian
    // checksum at the end. The explicit count of 3 keeps the bytes apart from any terminator.
    const std::string deflated = std::string("\x78\x01\x01", 3) + static_cast<char>(size) +
                                 static_cast<char>(size >> 8) + static_cast<char>(~size) +
                                 static_cast<char>(~size >> 8) + rows + bigEndian(b << 16 | a);
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\0\0\0\0", 5)) +
           chunk("IDAT", deflated) + chunk("IEND", "");
}

// Starts a decoding and takes its result at once. Bytes that can't be decoded give a picture that
// tests as false, not an exception.
Picture Decode(std::string bytes) {
    return PictureDecoding(std::move(bytes)).Take();
}

// Goes by the size of the first bitmap, so both must have the same size, as two captures of one
// display do.
bool Same(const Bitmap& a, const Bitmap& b) {
    return std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Pixel)) == 0;
}

TEST(FrameMemoryTest, WhatIsNotedAfterAMarkIsAllSinceIt) {
    FrameMemory memory;
    memory.Repeats(7);
    const std::size_t mark = memory.Mark();
    memory.Repeats(7);
    memory.Repeats(7);
    memory.Repeats(9);
    // The 7 is listed although it was noted before the mark too, and once although it came twice
    // after it.
    EXPECT_THAT(memory.Since(mark), testing::ElementsAre(7, 9));

    // While noting is off, neither Repeats nor Note leaves a trace: in the next frame 9 is known,
    // but 11 and 13 are not.
    memory.SetNoting(false);
    memory.Repeats(11);
    memory.Note({13});
    memory.NextFrame();
    EXPECT_TRUE(memory.Repeats(9));
    EXPECT_FALSE(memory.Repeats(11));
    EXPECT_FALSE(memory.Repeats(13));
}

TEST_F(AssetTest, TextIsKernedAndMeasuredWithoutADisplay) {
    const Font font{FontWeight::bold, 40};
    // Kerning draws the V under the arm of the A, so the pair must be narrower than its letters by
    // more than a pixel.
    EXPECT_LT(font.Width("AV"), font.Width("A") + font.Width("V") - 1);
    EXPECT_FLOAT_EQ((Font{FontWeight::bold, 80}.Width("Đợt 14 → 15")), 2 * font.Width("Đợt 14 → 15"));
    // Marks above and below a letter must not widen it.
    EXPECT_NEAR(font.Width("ậ"), font.Width("a"), 0.5);
    EXPECT_EQ(font.Width(""), 0);
}

TEST_F(AssetTest, EveryPictureRasterisesToSomething) {
    for (const std::string& file : Assets::List("art", ".svg")) {
        // Cuts "art/" and ".svg", four characters each, from the path: "art/icons/arena.svg" has
        // 19, and the 11 from the fifth on are "icons/arena".
        const Bitmap bitmap = Picture::Named(file.substr(4, file.size() - 8)).Rasterise(32);
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, &Pixel::a)) << file;
    }
}

TEST_F(AssetTest, BadPicturesAreRefused) {
    // A picture asked for by name must exist, so a missing one throws and names its file, while
    // bad bytes merely give an empty picture.
    EXPECT_THAT([] { Picture::Named("no/such"); }, ThrowsMessage<AssetError>(HasSubstr("art/no/such.svg")));
    for (const char* bytes : {"", "<html>", "\x89PNG\r\n\x1a\ncut short"}) EXPECT_FALSE(Decode(bytes));

    // One that would take long to decode, and much memory, is not even begun.
    EXPECT_EQ(Decode(StoredPng(2048, 2)).Size(), Vec2(2048, 2));
    EXPECT_EQ(Decode(StoredPng(3, 2048)).Size(), Vec2(3, 2048));
    EXPECT_FALSE(Decode(StoredPng(2049, 2)));
    EXPECT_FALSE(Decode(StoredPng(3, 2049)));
}

using OffscreenDisplayTest = DrawingTest;

// The tools that draw off screen have no window to close, and answer no request to quit.
TEST_F(OffscreenDisplayTest, LeavesSigtermAndSigintToEndTheProgram) {
    // This style runs the test program anew for each death, so that the child doesn't inherit a
    // fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit with success is reached only if the signal was swallowed, and then the child counts
    // as not killed by it.
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                display.Present();
                std::raise(signal);
                std::exit(EXIT_SUCCESS);
            },
            testing::KilledBySignal(signal), "");
    }
}

TEST_F(PainterTest, ShapesHaveCrispSidesAndSmoothCorners) {
    const Bitmap frame = Frame([](Painter& painter) {
        // At half size and shifted by 0.3, the sides fall at 10.3 and 190.3. They must snap to
        // whole pixels: column 9 stays black and column 10 is fully red, not seven tenths of it.
        painter.SetTransform(Affine::From({0.3f, 0.3f}, 0, {0.5f, 0.5f}));
        painter.Fill({{20, 20}, {360, 360}}, 80, kRed, kRed);
    });
    EXPECT_THAT(frame.At(9, 100), IsColor(0, 0, 0));
    EXPECT_THAT(frame.At(10, 100), IsColor(255, 0, 0));
    EXPECT_THAT(frame.At(12, 12), IsColor(0, 0, 0));
    // Half-covered pixels are wanted at the rounded corners, where they make the curve smooth.
    EXPECT_GT(std::ranges::count_if(frame.pixels, [](Pixel p) { return p.r > 40 && p.r < 215; }), 80);
    // The corner's radius of 40 cuts the diagonal near 22, so from 25 on there must be solid red,
    // without a seam.
    for (int i = 25; i < 175; ++i) ASSERT_THAT(frame.At(i, i), IsColor(255, 0, 0)) << i;
}

TEST_F(PainterTest, BlendsAndClips) {
    const Bitmap frame = Frame([](Painter& painter) {
        painter.Fill({{0, 0}, {100, 100}}, 0, kRed, kRed);
        // Half green over red gives about 127, 128, 0.
        painter.Fill({{0, 0}, {50, 100}}, 0, kGreen.Faded(0.5f), kGreen.Faded(0.5f));
        painter.SetBlend(Blend::add);
        // The added green reaches only the square from 50 to 100 across and 0 to 50 down, where
        // red turns yellow.
        painter.SetClip(Rect{{50, 0}, {50, 50}});
        painter.Fill({{0, 0}, {200, 200}}, 0, kGreen, kGreen);
        // An empty clip must let nothing through; taken as no clip at all, it would let the last
        // fill cover everything.
        painter.SetClip(Rect{{0, 0}, {0, 0}});
        painter.Fill({{0, 0}, {200, 200}}, 0, Color{}, Color{});
    });
    EXPECT_THAT(frame.At(25, 25), IsColor(127, 128, 0));
    EXPECT_THAT(frame.At(75, 25), IsColor(255, 255, 0));
    EXPECT_THAT(frame.At(75, 75), IsColor(255, 0, 0));
}

TEST_F(PainterTest, TextLandsWhereItIsMeasured) {
    for (const Font font : {Font{FontWeight::medium, 14}, Font{FontWeight::heavy, 90}}) {
        // An H stands flat on the baseline, reaches just up to the cap height and is symmetric, so
        // its ink can be compared with the font's measures directly.
        const Rect ink = InkedArea(Frame([&](Painter& painter) { painter.Text("HH", {20, 120}, font, {}); }));
        EXPECT_NEAR(ink.Max().y, 120, 0.5);
        EXPECT_NEAR(ink.size.y, font.CapHeight(), 1);
        EXPECT_NEAR(ink.Centre().x, 20 + font.Width("HH") / 2, 1);
    }
}

TEST_F(PainterTest, LightFadesFromItsCentreAndAnEdgeRingsItsText) {
    const Bitmap light = Frame([](Painter& painter) {
        painter.SetBlend(Blend::add);
        painter.Glow({100, 100}, 80, {});
    });
    const auto brightness = [&](int x, int y) { return light.At(x, y).g; };
    EXPECT_GT(brightness(100, 100), 240);
    // Three points about 40 pixels from the centre, half the radius, in different directions: the
    // light must be round and have fallen to three tenths there. (72, 128) is 28 * 1.41 = 39.6
    // away.
    for (const auto& [x, y] : {std::pair{140, 100}, {100, 60}, {72, 128}}) {
        EXPECT_NEAR(brightness(x, y), 0.3 * 255, 6) << x << " " << y;
    }
    // At 78 of 80 pixels the light has almost gone, and at 99, in the corner, nothing may be left
    // of it.
    EXPECT_LT(brightness(100, 178), 6);
    EXPECT_EQ(brightness(170, 170), 0);

    const Font font{FontWeight::heavy, 40};
    const Rect text = InkedArea(Frame([&](Painter& painter) { painter.Text("W8", {20, 100}, font, {}); }));
    const Rect edge = InkedArea(Frame([&](Painter& painter) {
        painter.TextEdge("W8", {20, 100}, font, 4, {});
    }));
    // The edge is 4 wide, so the inked area grows by that much on every side.
    EXPECT_NEAR(edge.min.x, text.min.x - 4, 1);
    EXPECT_NEAR(edge.min.y, text.min.y - 4, 1);
    EXPECT_NEAR(edge.Max().x, text.Max().x + 4, 1);
    EXPECT_NEAR(edge.Max().y, text.Max().y + 4, 1);
}

TEST_F(PainterTest, ALargePictureShowsAStandInUntilItIsRasterisedSaveInTheFirstFrame) {
    const auto shown = [](std::string_view name) {
        // The picture is looked up when the function is made, and the function then draws it far
        // larger than the screen.
        return [picture = Picture::Named(name)](Painter& painter) {
            painter.Draw(picture, {{-150, -150}, {500, 500}}, {});
        };
    };
    const Bitmap atStart = Frame(shown("worlds/backdrop_menu"));
    EXPECT_TRUE(Same(Frame(shown("worlds/backdrop_menu")), atStart)) << "the first frame showed a stand-in";

    const auto later = shown("worlds/backdrop_4");
    const Bitmap first = Frame(later);
    const Bitmap finished = Frame([&](Painter& painter) {
        // Waits for the raster that the frame before set going, so that the drawing after it finds
        // the finished one.
        painter.AwaitPictures();
        later(painter);
    });
    EXPECT_FALSE(Same(first, finished)) << "a later frame waited for the picture";
    EXPECT_TRUE(Same(Frame(later), finished));

    const auto meanGreen = [](const Bitmap& frame) {
        double sum = 0;
        for (const Pixel pixel : frame.pixels) sum += pixel.g;
        return sum / static_cast<double>(frame.pixels.size());
    };
    EXPECT_NEAR(meanGreen(first), meanGreen(finished), 0.05 * meanGreen(finished));
    EXPECT_GT(meanGreen(finished), 10);
}

TEST_F(PainterTest, APictureDrawnTwiceInAFrameShowsTheSameStandInBothTimes) {
    const Picture planet = Picture::Named("worlds/planet_2");
    // Gives the picture one finished size, which can stand in for the large one in the next frame.
    Frame([&](Painter& painter) { painter.Draw(planet, {{0, 0}, {100, 100}}, {}); });

    // Too large to be rasterised at once: the size drawn in the frame before stands in, and still does
    // after the same picture is drawn small, and at once, in between.
    Painter& painter = display.BeginFrame({0, 0, 0, 1});
    const Rect large{{-150, -150}, {500, 500}};
    painter.Draw(planet, large, {});
    const Bitmap before = display.Capture();
    painter.Draw(planet, {{0, 0}, {60, 60}}, {});
    painter.Draw(planet, large, {});
    const Bitmap after = display.Capture();
    display.Present();
    EXPECT_TRUE(Same(before, after));
}

TEST_F(PainterTest, APictureThatHasJustChangedSizeIsDrawnAlikeEachTimeInTheFrame) {
    const Picture gold = Picture::Named("currency/gold");
    Frame([&](Painter& painter) { painter.Draw(gold, {{10.4f, 10.4f}, {23, 23}}, {}); });

    // It grew to a size that the pictures of changing sizes share: what the first draw rasterises is the
    // size that the second finds ready.
    Painter& painter = display.BeginFrame({0, 0, 0, 1});
    const auto drawn = [&] {
        // Paints over what the draw before left, so that each capture shows one draw alone.
        painter.Fill({{0, 0}, {kSide, kSide}}, 0, kGreen, kGreen);
        painter.Draw(gold, {{10.4f, 10.4f}, {24, 24}}, {});
        return display.Capture();
    };
    const Bitmap first = drawn();
    const Bitmap second = drawn();
    display.Present();
    EXPECT_TRUE(Same(first, second));
}

TEST_F(PainterTest, APictureIsDrawnAlikeEachTimeInAFrameThatFillsTheAtlas) {
    // The same picture at a size that holds still and at one that changes in every frame: a picture missing
    // from the atlas is taken as changing once it was missing at another size in the frame before.
    const Picture gold = Picture::Named("currency/gold");
    const auto draw = [&](Painter& painter, float changing) {
        painter.Fill({{0, 0}, {kSide, kSide}}, 0, kGreen, kGreen);
        painter.Draw(gold, {{10.4f, 10.4f}, {40, 40}}, {});
        painter.Draw(gold, {{60, 60}, {changing, changing}}, {});
    };
    // Two frames with sizes 50 and 51 make the history by which 52 counts as changing, while 40
    // holds still.
    Frame([&](Painter& painter) { draw(painter, 50); });
    Frame([&](Painter& painter) { draw(painter, 51); });

    Painter& painter = display.BeginFrame({0, 0, 0, 1});
    draw(painter, 52);
    const Bitmap first = display.Capture();
    // So many pictures of sizes not seen before that the atlas runs out of room.
    for (const char* name : {"icons/arena", "icons/cards", "icons/lab"}) {
        // 101 sizes of each of three pictures, 303 in all.
        for (int length = 100; length <= 200; ++length)
            painter.Draw(Picture::Named(name), {{0, 0}, Vec2(static_cast<float>(length))}, {});
    }
    // What was dropped from the atlas has to be rasterised again, and in the same way as at the
    // start of the frame.
    draw(painter, 52);
    const Bitmap second = display.Capture();
    display.Present();
    EXPECT_TRUE(Same(first, second));
}

TEST_F(PainterTest, APictureShownPixelForPixelLeavesTheSameOneStretchedBeforeItSmooth) {
    // Both come from one texture, which the first samples smoothly and the second at the nearest texel.
    const Picture backdrop = Picture::Named("worlds/backdrop_menu");
    const auto stretched = [&](Painter& painter) { painter.Draw(backdrop, {{0, 0}, {220, 90}}, {}); };
    const Bitmap alone = Frame(stretched);
    const Bitmap withSharpOne = Frame([&](Painter& painter) {
        stretched(painter);
        painter.Draw(backdrop, {{0, 100}, {220, 220}}, {});
    });
    // Compares the top 90 rows alone, which hold the stretched picture; the other one starts at
    // row 100.
    EXPECT_EQ(std::memcmp(alone.pixels.data(), withSharpOne.pixels.data(), 90 * kSide * sizeof(Pixel)), 0)
        << "the stretched picture was drawn as sharp as the one after it";
    EXPECT_FALSE(Same(alone, withSharpOne)) << "the picture pixel for pixel was left out";
}

TEST_F(PainterTest, AFrameIsClearedUnlessAnOpaquePictureCoversAllOfItFirst) {
    // Large enough to have a texture of its own, which is opaque.
    const Picture backdrop = Picture::Named("worlds/backdrop_menu");
    const Rect over{{-60, -60}, {kSide + 120, kSide + 120}};
    // It starts at -60 and is 61 narrower than the full cover, so it ends at kSide - 1 and leaves
    // the last column bare.
    const Rect columnShort{over.min, over.size - Vec2{61, 0}};
    // Turned by 45 degrees, the square's bounding box covers the screen but its sides cut off the
    // corners, so judging by the box would skip a clear that is needed.
    const auto turned = [&](Painter& painter) {
        painter.SetTransform(Affine::From(Vec2{kSide / 2}, 45, {1, 1}));
        painter.Draw(backdrop, Rect::Around({0, 0}, Vec2{kSide + 20}), {});
    };
    struct Case {
        std::string_view name;
        std::function<void(Painter&)> draw;
        /// A pixel that nothing covers, which the clear leaves black.
        std::optional<glm::ivec2> cleared;
    };
    const std::vector<Case> cases{
        {"nothing drawn", [](Painter&) {}, glm::ivec2{kSide / 2, kSide / 2}},
        {"a column short", [&](Painter& painter) { painter.Draw(backdrop, columnShort, {}); },
         glm::ivec2{kSide - 1, 9}},
        {"clipped",
         [&](Painter& painter) {
             painter.SetClip(Rect{{0, 0}, {kSide, kSide - 4}});
             painter.Draw(backdrop, over, {});
         },
         glm::ivec2{9, kSide - 2}},
        {"turned", turned, glm::ivec2{0, 0}},
        {"see-through",
         [&](Painter& painter) {
             // Covers every pixel, yet what was there before would shine through, so the count of
             // red pixels is the whole check.
             painter.Draw(backdrop, over, {1, 1, 1, 0.5f});
         },
         std::nullopt},
    };
    // Draws every case once and waits, so that the frames compared below have the finished
    // pictures ready.
    Frame([&](Painter& painter) {
        for (const Case& test : cases) test.draw(painter);
        painter.AwaitPictures();
    });

    for (const Case& test : cases) {
        // Both buffers of the screen hold red, whichever is drawn on next.
        for (int frame = 0; frame < 2; ++frame)
            Frame([](Painter& painter) { painter.Fill({{0, 0}, {kSide, kSide}}, 0, kRed, kRed); });
        const Bitmap frame = Frame(test.draw);
        int red = 0;
        // Counts pixels clearly redder than they are green or blue, which are leftovers of the red
        // frames.
        for (const Pixel pixel : frame.pixels) red += pixel.r > pixel.g + 40 && pixel.r > pixel.b + 40;
        EXPECT_EQ(red, 0) << test.name;
        if (const auto pixel = test.cleared) {
            EXPECT_THAT(frame.At(pixel->x, pixel->y), IsColor(0, 0, 0)) << test.name;
        }
    }
}

TEST_F(PainterTest, ShapesTextAndSmallPicturesShareADrawCall) {
    Frame([](Painter& painter) {
        painter.Fill({{0, 0}, {100, 40}}, 8, kRed, kRed);
        painter.Text("86", {40, 30}, {}, {});
        painter.SetBlend(Blend::add);
        painter.Draw(Picture::Named("currency/gold"), {{4, 4}, {32, 32}}, {});
    });
    // A change of blend mode must not split the batch either, though the picture is added and the
    // rest is not.
    EXPECT_EQ(display.LastFrame().drawCalls, 1);
}

TEST_F(PainterTest, AFrameSurvivesTheAtlasFillingUpHalfway) {
    // Draws the same visible scene with a number of extra texts off the screen between its parts,
    // each in a font size not seen before. 70 sizes of six letters make 420 glyphs to find room
    // for.
    const auto draw = [this](int unseenSizes) {
        return Frame([unseenSizes](Painter& painter) {
            painter.Text("before", {10, 50}, {}, {});
            for (int i = 0; i < unseenSizes; ++i) {
                painter.Text("MWOQGD", {0, -500}, {FontWeight::bold, 120 + static_cast<float>(i)}, {});
            }
            painter.Text("after", {10, 100}, {}, {});
            painter.Fill({{10, 120}, {50, 50}}, 8, kRed, kRed);
        });
    };
    const Bitmap plain = draw(0);
    EXPECT_TRUE(Same(draw(70), plain));
    // Relies on the frame with the 70 sizes being the last one drawn. More than one draw call
    // shows that the test did reach a full atlas.
    EXPECT_GT(display.LastFrame().drawCalls, 1) << "the atlas never filled up";
}

TEST_F(PainterTest, ASavedFrameDecodesToTheSamePicture) {
    const std::string path = testing::TempDir() + "redoubt_frame.png";
    const Bitmap drawn = Frame([&](Painter& painter) {
        painter.Arc({80, 70}, 20, 60, 0, 270, kGreen);
        // Saved while the frame is still being drawn, after the arc, so the file must hold what
        // the capture shows.
        display.SavePng(path);
    });
    std::ifstream file(path, std::ios::binary);
    const Picture picture = Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    std::remove(path.c_str());

    const auto show = [&](Painter& painter) { painter.Draw(picture, {{0, 0}, {kSide, kSide}}, {}); };
    // Sets the rasterising going, so that the next frame can wait for it and compare the finished
    // picture. Drawn at the size of the screen, it must match pixel for pixel.
    Frame(show);
    EXPECT_TRUE(Same(Frame([&](Painter& painter) {
                         painter.AwaitPictures();
                         show(painter);
                     }),
                     drawn));
    EXPECT_THAT([&] { display.SavePng("/no/such/folder.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("folder.png")));
}

}  // namespace
}  // namespace redoubt
