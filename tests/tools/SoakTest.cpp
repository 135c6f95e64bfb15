/*
 * Tests the parts of the soak tool, then runs the soaks themselves briefly. The first two tests
 * check the tools that detect trouble: the snapshot that compares saves and the scan for bad
 * figures in shown text. The parameterised test then expects each soak to report no problems.
 */
#include <gmock/gmock.h>

#include "engine/core/AppState.h"
#include "soak/ShownFigures.h"
#include "soak/Snapshot.h"
#include "soak/Soaks.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SaveSnapshotTest, ComesBackWholeAndTellsWhatDiffers) {
    TempFolder folder;
    folder.Write("claims.json", "[1, 2]");
    folder.Write("notes.txt", "not part of the save");
    AppScope scope;
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("gold", 2.5f);
    // The explicit length keeps the zero byte and the B after it, which a plain literal would
    // lose.
    Preferences::SetString("name", std::string("A\0B", 3));

    const SaveSnapshot before = SaveSnapshot::Take(folder.Path());
    const std::string bytes = before.Encode();
    const std::optional<SaveSnapshot> back = SaveSnapshot::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_THAT(back->Differences(before), IsEmpty());
    // Only claims.json counts as a file of the save; notes.txt is left out.
    EXPECT_EQ(back->files.size(), 1u);
    // Data that is short by a single byte must be refused, not partly decoded.
    EXPECT_FALSE(SaveSnapshot::Decode(std::string_view(bytes).substr(0, bytes.size() - 1)));

    Preferences::SetFloat("gold", 1);
    Preferences::DeleteKey("level");
    folder.Write("claims.json", "[1]");
    // The argument's value comes first and the receiver's second: gold is 1 now and was 2.5
    // before.
    EXPECT_THAT(before.Differences(SaveSnapshot::Take(folder.Path())),
                ElementsAre("gold is 1, not 2.5", "level is 3 in one save and absent in the other",
                            "claims.json differs"));
}

TEST(ShownFiguresTest, NameWhatNoPlayShows) {
    // Each number is how many problems the text must yield. The hyphens of a date are not minus
    // signs, two bad figures in one text count twice, and for the suffix b the limit lies between
    // 1000000 and 1002000.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Wave 12", 0},
        {"x1.5 in 00:05, 2027-03-01", 0},
        {"<color=#3FE0D0>1.2b</color> 50M 999999.9b", 0},
        {"Wave -5", 1},
        {"-24000", 1},
        {"Gold: -50 and -1.5K", 2},
        {"nan", 1},
        {"+inf%", 1},
        {"37100006364853.3T", 1},
        {"1e+20", 1},
        {"1000000b", 0},
        {"1002000.0b", 1},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(FigureProblems(text).size(), count) << text;
}

/// Short, seeded runs of the soaks; the soak tool runs them for as long as one likes.
struct Soak {
    const char* name;
    Problems (*run)(const SoakOptions&);
    int count;
    bool rich;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Soak& soak, std::ostream* out) {
    *out << soak.name;
}

class SoakTest : public testing::TestWithParam<Soak> {};

TEST_P(SoakTest, BreaksNothing) {
    TempFolder folder;
    // Every case gets a new folder and the same 7, so cases differ only in soak, count and
    // richness.
    EXPECT_THAT(GetParam().run({folder.Path(), 7, GetParam().count, GetParam().rich}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeded, SoakTest,
                         testing::Values(Soak{"WanderingANewSave", Wander, 2000, false},
                                         Soak{"WanderingARichSave", Wander, 2000, true},
                                         Soak{"KillingAtRandom", KillAtRandom, 6, false},
                                         Soak{"DamagingStoredValues", DamageEach, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace redoubt
