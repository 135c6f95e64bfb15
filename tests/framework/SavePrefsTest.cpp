/*
 * Checks the stored form of saved numbers and the value types built around it. Numbers are written
 * as encoded text under an encoded key, while a plain entry under the readable key can still serve
 * as a default. Unusable text falls back to the caller's default, and a value object announces its
 * changes through an event. The Base64, Scrambled and JsonParse tests need no fixture, as they
 * touch no preferences.
 */
#include "framework/prefs/SavePrefs.h"

#include <gmock/gmock.h>

#include "engine/core/AppState.h"
#include "engine/core/Base64.h"
#include "framework/prefs/JsonParse.h"
#include "framework/prefs/SavePrefsValue.h"
#include "framework/prefs/Scrambled.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

class SavePrefsTest : public testing::Test {
    AppScope scope_;
};

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
    // Covers each padding length, and the last pair uses the alphabet's final two symbols, + and
    // /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Padding left out, too much padding, data after the padding, and a character outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST_F(SavePrefsTest, TheStoredFormOfANumberNeverChanges) {
    SavePrefs::SetFloat("GOLD", 2.5f);
    // Both the key and the text are spelled out on purpose: if either changed, values already
    // saved would no longer be found or read.
    EXPECT_EQ(Preferences::GetString("R09MRA=="), "AgMkRQ==");
}

TEST_F(SavePrefsTest, IntegersAreFloatsCutTowardZero) {
    // A float has 24 bits of precision, so 16'777'217 is already 16'777'216 when stored. 1e20
    // exceeds an int and stops at its largest value.
    const std::pair<float, int> cases[] = {{-2.5f, -2}, {16'777'217.0f, 16'777'216}, {1e20f, 2'147'483'647}};
    for (const auto& [stored, read] : cases) {
        SavePrefs::SetFloat("key", stored);
        EXPECT_EQ(SavePrefs::GetInt("key"), read);
    }
}

TEST_F(SavePrefsTest, APlainNumberServesAsTheDefault) {
    // Kept, as the game keeps its keys, so that it finds its entry again through writes and a deletion.
    const NumberKey key = "key";
    EXPECT_EQ(SavePrefs::GetInt(key, 1), 1);
    // A plain entry outranks the default passed by the caller, and is itself outranked once an
    // encoded entry is written.
    Preferences::SetInt(key.plain, 5);
    EXPECT_EQ(SavePrefs::GetInt(key, 1), 5);
    SavePrefs::SetInt(key, 7);
    EXPECT_EQ(SavePrefs::GetInt(key, 1), 7);
    SavePrefs::SetInt(key, 8);
    EXPECT_EQ(SavePrefs::GetInt(key, 1), 8);
    SavePrefs::DeleteKey(key);
    // Deleting removed the encoded entry and left the plain one, so the answer is 5 again and not
    // 1.
    EXPECT_EQ(SavePrefs::GetInt(key, 1), 5);
}

TEST_F(SavePrefsTest, TextThatIsNoFiniteNumberReadsAsTheDefault) {
    const NumberKey key = "key";
    // Text of the wrong length for a four-byte float, then well-formed encodings of values that
    // aren't finite.
    for (const std::string& text : {std::string("12"), std::string("AAAA"), std::string("AAAAAAAA"),
                                    EncodingData::Encode(NAN), EncodingData::Encode(INFINITY)}) {
        Preferences::SetString(key.encoded, text);
        EXPECT_EQ(SavePrefs::GetFloat(key, 3), 3) << text;
    }
    Preferences::SetString(key.encoded, "");
    EXPECT_EQ(SavePrefs::GetFloat(key, 3), 0);
}

TEST_F(SavePrefsTest, AValueAnnouncesItself) {
    const SavePrefsValue value{"key", 4, EventID::OnGemChanged};
    // Has to exist before the value is set, or it would miss the announcement.
    const EventRecorder changes(EventID::OnGemChanged);
    value.Set(value.IntValue() + 1);
    EXPECT_EQ(value.IntValue(), 5);
    EXPECT_THAT(changes.payloads, testing::ElementsAre(5));
}

TEST(Scrambled, CountsLikeThePlainNumber) {
    Int level = 6;
    // Leaves level at 7, so the next division is 7 / 2, cut to 3. Dividing by zero gives 0, where
    // a plain int would be undefined behaviour.
    EXPECT_EQ(++level + Int(2), 9);
    EXPECT_EQ(level / Int(2), 3);
    EXPECT_EQ(level / 0, 0);
    EXPECT_EQ(Float(1) / 4, 0.25f);
}

TEST(JsonParse, YieldsNothingInPlaceOfFailing) {
    const auto wave = [](const Table& document) { return document["wave"].Int(); };
    EXPECT_EQ(JsonParse::FromJson(R"({"wave": 3})", wave), 3);
    // Nothing at all, a web page in place of JSON, a number given as text, and a string that never
    // ends.
    for (const char* text : {"", "<html>", R"({"wave": "3"})", "\""}) {
        EXPECT_EQ(JsonParse::FromJson(text, wave), std::nullopt) << text;
        EXPECT_FALSE(JsonParse::DateFromJson(text).IsSet()) << text;
    }
}

}  // namespace
}  // namespace redoubt
