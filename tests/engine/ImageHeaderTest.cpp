/*
 * Builds the first bytes of PNG and JPEG files by hand and checks the size read from them, with no
 * pixel data following. Input that is cut short, foreign or out of order must give no size.
 */
#include "engine/graphics/ImageHeader.h"

#include <gmock/gmock.h>

#include <string>

namespace redoubt {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes in these strings, where a plain literal would end at the
// first.
const std::string kJpegStart = "\xFF\xD8"s;
// A segment of 16 bytes that a JPEG may carry before its frame header, as most do.
const std::string kJpegInfo = "\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"s;
// Baseline, 8 bits, 300 high and 4000 wide, one component.
const std::string kJpegFrame = "\xFF\xC0\x00\x0B\x08\x01\x2C\x0F\xA0\x01\x01\x11\x00"s;
const std::string kJpegScan = "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s;
// Width 0x4E20 is 20000 and height 7; the header ends right after them.
const std::string kPngHeader = "\x89PNG\r\n\x1a\n\x00\x00\x00\x0DIHDR\x00\x00\x4E\x20\x00\x00\x00\x07"s;

TEST(ImageHeaderTest, TheSizeIsReadFromTheHeaderAlone) {
    const auto sizeOf = [](const std::string& bytes) {
        const auto size = DeclaredPixelSize(bytes);
        return size ? std::to_string(size->width) + "x" + std::to_string(size->height) : "none";
    };
    EXPECT_EQ(sizeOf(kPngHeader), "20000x7");
    EXPECT_EQ(sizeOf(kJpegStart + kJpegInfo + kJpegFrame), "4000x300");
    EXPECT_EQ(sizeOf(kJpegStart + "\xFF"s + kJpegInfo + kJpegFrame), "4000x300") << "a fill byte";
    // The PNG is cut between width and height, the JPEG frame within its width. A frame header
    // that comes after the scan is not looked for.
    for (const std::string& bytes : {std::string(), "<html>"s, kPngHeader.substr(0, 20),
                                     kJpegStart + kJpegInfo + kJpegFrame.substr(0, 8),
                                     kJpegStart + kJpegInfo + kJpegScan + kJpegFrame, kJpegStart + "data"s}) {
        EXPECT_EQ(sizeOf(bytes), "none") << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace redoubt
