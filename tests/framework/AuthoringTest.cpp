/*
 * Checks how the text of a cell becomes a value of the type asked for, and how the map drawer
 * deals with an index that doesn't fit its pieces. Parse gives nullopt for a text that it can't
 * read.
 */
#include "engine/platform/Device.h"
#include "framework/authoring/Extension.h"
#include "framework/authoring/MapDrawer.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using ProjectTools::Extension;
using AuthoringTest = EngineTest;

NAMED_ENUM(Fruit, Apple, Pear);

TEST_F(AuthoringTest, CellsAreReadByTheirType) {
    EXPECT_EQ(Extension::Parse<std::vector<int>>("[1;2;3]"), std::vector({1, 2, 3}));
    EXPECT_EQ(Extension::Parse<std::vector<Fruit>>("Pear;Apple"), std::vector({Fruit::Pear, Fruit::Apple}));
    EXPECT_EQ(Extension::Parse<float>("1,5"), 1.5f);
    EXPECT_EQ(Extension::Parse<bool>("TRUE"), true);
    // Refused as a whole, and not cut to the 1 before the comma.
    EXPECT_EQ(Extension::Parse<int>("1,5"), std::nullopt);
    // One bad item spoils the list, so no shortened list comes back.
    EXPECT_EQ(Extension::Parse<std::vector<int>>("[1;x]"), std::nullopt);

    // On a device that writes decimals with a comma the result must be the same, and a comma
    // inside a text must stay.
    Device::Simulate({.language = "es", .culture = {.name = "es-ES", .decimalSeparator = ','}});
    EXPECT_EQ(Extension::Parse<float>("1,5"), 1.5f);
    EXPECT_EQ(Extension::Parse<std::string>("a,b"), "a,b");
}

TEST_F(AuthoringTest, TheMapDrawersChoiceIsClampedToItsPieces) {
    Node& palette =
        Build(R"(<node><node><DrawerElement size="1"/></node><node><DrawerElement size="2"/></node>
                             <MapDrawer sourceIndex="7"/></node>)");
    // Index 7 is far past the two pieces, so the last one, of size 2, is taken. With no pieces at
    // all the size is 0.
    EXPECT_EQ(palette.As<mapdrawer::MapDrawer>().size(), 2);
    EXPECT_EQ(root.AddChild("bare").Add<mapdrawer::MapDrawer>().size(), 0);
}

}  // namespace
}  // namespace redoubt
