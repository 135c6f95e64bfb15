#include <gmock/gmock.h>

#include <memory>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Handle.h"
#include "engine/core/Table.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

TEST(Handle, GoesStaleEvenWhenItsSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle = first.get();
    EXPECT_TRUE(handle);

    first.reset();
    const Object second;
    EXPECT_FALSE(handle);
}

TEST(AppState, StartsAfreshInEveryScope) {
    for (int run = 0; run < 2; ++run) {
        const AppScope scope;
        EXPECT_TRUE(AppState<std::vector<int>>().empty());
        AppState<std::vector<int>>().push_back(1);
    }
}

TEST(ToInt, Saturates) {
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
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(CountCharacters("Tiếng"), 5u);
    EXPECT_EQ(FirstCharacters("Tiếng", 3), "Tiế");
    EXPECT_EQ(CountCharacters("a\xE1\xBA"), 2u);
}

}  // namespace
}  // namespace redoubt
