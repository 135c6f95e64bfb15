/*
 * Tests the building blocks that the rest of the engine rests on, largely at their edges: stale
 * handles, reused memory, numbers out of range, misspelt names and cut-off text. The tests share
 * nothing but the enum and the odd-sized structs declared first, and the arena, whose rooms
 * outlive a test, which is why those structs have sizes of their own. Faults in a table are
 * checked by their exact message, so rewording one in the engine means changing it here as well.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectArena.h"
#include "engine/core/Table.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

// Apple is 0, Pear 5 and Plum, which counts on from Pear, 6. The gap between 0 and 5 gives the
// tests a number without a name.
NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

TEST(Handle, GoesStaleEvenWhenItsSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle = first.get();
    EXPECT_TRUE(handle);

    first.reset();
    // A second object lives before the handle is looked at, so a handle that merely asked whether
    // its slot is taken would wrongly read as valid.
    const Object second;
    EXPECT_FALSE(handle);
}

// Of sizes that nothing else makes, so that no room freed by another test is reused.
struct Odd : Object {
    char bytes[1900];
};
struct Odder : Object {
    char bytes[1800];
};
struct Large : Object {
    // The array alone is as large as the arena's limit, so the base class comes on top of it.
    char bytes[ObjectArena::kLargest];
};
struct alignas(64) Lined : Object {
    char bytes[1700];
};
struct Unlined : Object {
    // Makes the whole struct as large as Lined without its alignment, so that both ask for room of
    // the same size.
    char bytes[sizeof(Lined) - sizeof(Object)];
};

TEST(ObjectArena, PlacesObjectsSideBySideAndReusesTheirRoom) {
    const auto address = [](const auto& object) { return reinterpret_cast<std::uintptr_t>(object.get()); };
    // Rooms come in steps of 16 bytes: 1900 becomes 1915 / 16 * 16 = 1904.
    const auto rounded = [](std::size_t size) { return (size + 15) / 16 * 16; };

    auto first = std::make_unique<Odd>();
    auto large = std::make_unique<Large>();
    auto second = std::make_unique<Odder>();
    auto third = std::make_unique<Odd>();
    // The large one comes from elsewhere.
    EXPECT_EQ(address(second) - address(first), rounded(sizeof(Odd)));
    EXPECT_EQ(address(third) - address(second), rounded(sizeof(Odder)));
    EXPECT_EQ(address(first) % alignof(std::max_align_t), 0u);

    // Taken before the reset, since the address is read through the pointer.
    const std::uintptr_t freed = address(second);
    second.reset();
    EXPECT_NE(address(std::make_unique<Odd>()), freed) << "only an object of the same size reuses it";
    EXPECT_EQ(address(std::make_unique<Odder>()), freed);

    // One of the same size that happens to lie off a cache line leaves room that a lined one may not take.
    std::vector<std::unique_ptr<Unlined>> unlined(4);
    for (auto& object : unlined) object = std::make_unique<Unlined>();
    std::erase_if(unlined, [&](const auto& object) { return address(object) % 64 == 0; });
    // At least one room off a 64-byte boundary has to be given back, or the check on the lined
    // object would prove nothing.
    ASSERT_FALSE(unlined.empty());
    unlined.clear();
    const auto lined = std::make_unique<Lined>();
    EXPECT_EQ(address(lined) % 64, 0u);
}

#if defined(__SANITIZE_ADDRESS__)
// Built only with AddressSanitizer, whose report of poisoned memory is the text that each death
// must show.
TEST(ObjectArenaDeathTest, CatchesATouchOfWhatNoObjectHolds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The byte at sizeof(Odder) must still lie in the padding of the object's own room, not in a
    // neighbour that may be touched.
    static_assert(sizeof(Odder) % 16 != 0, "its room reaches past its end");
    const auto make = [] { return std::make_unique<Odder>(); };
    const auto at = [](const auto& object, std::size_t offset) {
        // Volatile keeps the compiler from dropping a write that nothing reads.
        return reinterpret_cast<volatile char*>(object.get()) + offset;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an object that ended",
         [&] {
             auto object = make();
             volatile char* byte = at(object, 8);
             object.reset();
             *byte = 1;
         }},
        {"past the end of an object in a new room", [&] { *at(make(), sizeof(Odder)) = 1; }},
        {"past the end of an object in a room used before",
         [&] {
             // The temporary ends with this statement, which leaves its room for the next one.
             make();
             *at(make(), sizeof(Odder)) = 1;
         }},
    };
    for (const auto& [what, touch] : cases) EXPECT_DEATH(touch(), "use-after-poison") << what;
}
#endif

TEST(AppState, StartsAfreshInEveryScope) {
    // The second run would find the 1 that the first pushed if the state outlived its scope.
    for (int run = 0; run < 2; ++run) {
        const AppScope scope;
        EXPECT_TRUE(AppState<std::vector<int>>().empty());
        AppState<std::vector<int>>().push_back(1);
    }
}

TEST(ToInt, Saturates) {
    // Fractions are cut towards zero. The other inputs fit no int, and a plain cast of them would
    // be undefined behaviour.
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(NamedEnum, FollowsExplicitNumbers) {
    EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(EnumFromName<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(EnumFromName<Fruit>("Fig"), std::nullopt);
}

TEST(Table, ErrorsNameTheFileAndTheItem) {
    const Table table = Table::Parse(R"({"rows": [{"kind": "Fig"}]})", "fruit.json");
    EXPECT_THAT([&] { table["rows"].Items()[0]["kind"].Enum<Fruit>(); },
                testing::ThrowsMessage<AssetError>("fruit.json: /rows/0/kind \"Fig\" is no Fruit"));
    EXPECT_THROW(Table::Parse("{", "fruit.json"), AssetError);
    EXPECT_THAT(
        [] {
            // The same key in rows 0 and 2 is fine, as they are separate objects; only the repeat
            // within row 2 is refused. The array between them counts as row 1.
            Table::Parse(R"({"rows": [{"kind": "Fig"}, [1], {"kind": "Fig", "kind": "Plum"}]})",
                         "fruit.json");
        },
        testing::ThrowsMessage<AssetError>("fruit.json: /rows/2/kind is written twice"));
}

TEST(Table, AMemberThatNothingReadIsNamedWithItsPath) {
    const Table table = Table::Parse(R"(// A comment.
        {"Plum": {"rows": [{"kind": "Fig", "size": 2}, {"kind": "Fig", "szie": 3}]}, "Pear": 1})",
                                     "fruit.json");
    // Reads "kind" in both rows, so that what stays unread is, in the order of the text, size,
    // szie and Pear. Each check below names the first of these, and reading it lets the next one
    // surface.
    for (const Table& row : table["Plum"]["rows"].Items()) row["kind"].Text();
    EXPECT_THAT([&] { table.RequireAllRead(); },
                testing::ThrowsMessage<AssetError>("fruit.json: /Plum/rows/0/size means nothing here"));
    table["Plum"]["rows"].Items()[0]["size"].Int();
    EXPECT_THAT([&] { table.RequireAllRead(); },
                testing::ThrowsMessage<AssetError>("fruit.json: /Plum/rows/1/szie means nothing here"));
    table["Plum"]["rows"].Items()[1]["szie"].Int();
    EXPECT_THAT([&] { table.RequireAllRead(); },
                testing::ThrowsMessage<AssetError>("fruit.json: /Pear means nothing here"));
    // Passes although Apple is absent: the keys must be names of the enum, but not every name has
    // to appear.
    table.RequireKeysAre<Fruit>();
    table["Pear"].Int();
    table.RequireAllRead();

    const Table misspelt = Table::Parse(R"({"Plum": 1, "Paer": 2})", "fruit.json");
    EXPECT_THAT([&] { misspelt.RequireKeysAre<Fruit>(); },
                testing::ThrowsMessage<AssetError>("fruit.json: the table has \"Paer\", which is no Fruit"));
}

TEST(Text, CountsCharactersNotBytes) {
    // The third letter takes three bytes in UTF-8, so the word has 7 bytes but 5 characters. In
    // the last case a sequence cut short after two bytes counts as one character.
    EXPECT_EQ(CountCharacters("Tiếng"), 5u);
    EXPECT_EQ(FirstCharacters("Tiếng", 3), "Tiế");
    EXPECT_EQ(CountCharacters("a\xE1\xBA"), 2u);
}

}  // namespace
}  // namespace redoubt
