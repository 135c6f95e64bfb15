/*
 * Checks how a key becomes a text, which language is in force, and whether the language sheets
 * among the assets are complete. Most tests add small tab-separated sheets in memory and then ask
 * LanguageManager for texts. The last one reads the real sheets and holds them to one header,
 * unique keys and matching placeholders. Missing keys are recorded as they are asked for, so those
 * checks come after the look-ups.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/language/LanguageManager.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

class LanguageTest : public testing::Test {
    AppScope scope_;
};

// Gives a set, so order and repetition don't count: "{1}: {0}/{0}" and "{0} {1}" compare as equal,
// which lets a translation rearrange its sentence.
std::set<std::string> Placeholders(std::string_view cell) {
    static const std::regex placeholder(R"(\{\d+\})");
    using Matches = std::cregex_token_iterator;
    // The default-made iterator marks the end of the matches. The set copies each match, so the
    // result outlives the cell.
    return {Matches(cell.data(), cell.data() + cell.size(), placeholder), Matches()};
}

TEST_F(LanguageTest, TheFirstTextWinsAndGapsFallBack) {
    LanguageAssets& assets = LanguageManager::languageAssets();
    // One sheet gathers the awkward input: CRLF endings, an empty line, quotes that are dropped,
    // two spellings of a line break (\n and [*]), a row without Spanish, and a repeated key whose
    // second row must lose.
    assets.AddSheet("key\tEnglish\tSpanish\r\n\r\n#a\t\"A\"\\nB\tx[*]y\r\n#b\tonly\r\n#a\tagain\tagain\r\n");
    // The first text also wins across sheets, so this row must not replace "only".
    assets.AddSheet("key\tEnglish\n#b\tlater");

    EXPECT_EQ(LanguageManager::GetText("#a"), "A\nB");
    EXPECT_EQ(LanguageManager::GetText("#a", "Spanish"), "x\ny");
    EXPECT_EQ(LanguageManager::GetText("#a", "Latin"), "A\nB");
    EXPECT_EQ(LanguageManager::GetText("#b", "Spanish"), "only");
    EXPECT_EQ(LanguageManager::GetText("#c"), "#c");
    // A gap in one language or an unknown language falls back to English and is not reported; a
    // key found in no sheet is.
    EXPECT_THAT(LanguageManager::MissingKeys(), testing::ElementsAre("#c"));
}

using LanguageLabelTest = EngineTest;

TEST_F(LanguageLabelTest, ALabelWhoseKeyNoSheetHasShowsTheKeyAndIsReported) {
    LanguageManager::languageAssets().AddSheet("key\tEnglish\tSpanish\n#only\tin English\n");
    LanguageManager::SetLanguage("Spanish");
    // Capturing has to start before Build, because the labels look up their keys while they are
    // being made.
    testing::internal::CaptureStderr();
    const Node& labels =
        Build(R"(<column><label name="a" key="#only"/><label name="b" key="#none"/></column>)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: language/*.tsv: no sheet has the key \"#none\"\n");
    EXPECT_EQ(labels.Find("a")->As<Label>().Text(), "in English");
    EXPECT_EQ(labels.Find("b")->As<Label>().Text(), "#none");
    EXPECT_THAT(LanguageManager::MissingKeys(), testing::ElementsAre("#none"));
}

TEST_F(LanguageTest, TheDevicesLanguageHoldsUntilThePlayerChooses) {
    DeviceProfile device;
    device.language = "vi";
    Device::Simulate(device);
    EXPECT_EQ(LanguageManager::language(), "Vietnamese");
    // A language taken from the device is not stored; a stored one would count as the player's
    // choice.
    EXPECT_FALSE(Preferences::HasKey("Language"));

    LanguageManager::SetLanguage("Spanish");
    // After the reload the choice still stands, although the simulated device keeps asking for
    // Vietnamese.
    LanguageManager::Reload();
    EXPECT_EQ(LanguageManager::language(), "Spanish");
}

TEST_F(LanguageTest, FillsPlaceholdersOnceAndLeavesStrayBraces) {
    LanguageManager::languageAssets().AddSheet("key\tEnglish\n#a\t{1}: {0}/{0} {2} {x} {");
    // The second argument is itself "{0}", and it stays as it is once put in for {1}: inserted
    // text is not scanned again. {2} has no argument and remains.
    EXPECT_EQ(LanguageManager::Format("#a", 1.08f, "{0}"), "{0}: 1.08/1.08 {2} {x} {");
}

TEST_F(LanguageTest, EverySheetIsCompleteAndNoKeyIsInTwoPlaces) {
    // Shared by the whole loop over the sheets, so a key repeated in another sheet fails as well
    // as one repeated in the same sheet.
    std::set<std::string> keys;
    for (const std::string& name : Assets::List("language", ".tsv")) {
        // Must outlive the views below, which point into this string.
        const std::string sheet = Assets::Read(name);
        const std::vector<std::string_view> lines = Split(Trim(sheet), '\n');
        EXPECT_EQ(lines.front(), "key\tEnglish\tSpanish\tVietnamese") << name;
        for (const std::string_view line : std::span(lines).subspan(1)) {
            if (Trim(line).empty()) continue;
            SCOPED_TRACE(name + ": " + std::string(line));
            const std::vector<std::string_view> cells = Split(Trim(line), '\t');
            // An assertion that ends the test, since the lines after it index into the cells.
            ASSERT_EQ(cells.size(), 4u);
            EXPECT_TRUE(keys.emplace(cells[0]).second);
            for (const std::string_view text : std::span(cells).subspan(1)) {
                EXPECT_FALSE(text.empty());
                // English is the yardstick: each translation must use the same placeholders, or an
                // argument would be lost or a brace shown to the player.
                EXPECT_EQ(Placeholders(text), Placeholders(cells[1]));
            }
        }
    }
}

}  // namespace
}  // namespace redoubt
