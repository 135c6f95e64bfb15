/*
 * Checks the two kinds of manager reached through a static instance(). One survives a scene change
 * under the persistent root and makes later copies disappear; the other belongs to its scene. The
 * fixture defines two scenes that both contain the persistent kind, while just the first has the
 * scene-bound kind, hidden.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/actors/Singleton.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

class Keeper : public SingletonGame<Keeper> {};
REGISTER_COMPONENT(Keeper);

class Local : public Singleton<Local> {};
REGISTER_COMPONENT(Local);

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        Layout::Define(
            "scenes/One",
            R"(<node><node name="keeper" class="Keeper"/><node name="hidden" class="Local" active="false"/></node>)");
        Layout::Define("scenes/Two", R"(<node><node name="keeper" class="Keeper"/></node>)");
        Scenes::LoadFirst("One");
    }

    static void Switch(std::string_view scene) {
        Scenes::Load(scene);
        // Lets the engine run so that the scene change has taken place before anything is checked.
        RunFor(0.1);
    }
};

TEST_F(SingletonTest, TheFirstPersistentManagerOutlivesItsSceneAndItsLaterCopiesGo) {
    Keeper* first = Keeper::instance();
    ASSERT_NE(first, nullptr);
    Switch("Two");
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_TRUE(first->node.IsInside(Scenes::PersistentRoot()));
    // The second scene's layout has a keeper of its own; it must have been removed in favour of
    // the first.
    EXPECT_EQ(Scenes::ActiveRoot().Find("keeper"), nullptr);
}

TEST_F(SingletonTest, ASceneManagerIsTheLastMadeFoundHiddenAndAbsentOnceDestroyed) {
    Local* hidden = Local::instance();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->node.IsActive());

    Node& later = Scenes::ActiveRoot().AddChild("later");
    EXPECT_EQ(Local::instance(), &later.Add<Local>());
    later.Destroy();
    RunFor(0.1);
    // With the newer one destroyed, the look-up finds the older one again, even though it is
    // inactive.
    EXPECT_EQ(Local::instance(), hidden);

    Switch("Two");
    EXPECT_EQ(Local::instance(), nullptr);
}

}  // namespace
}  // namespace redoubt
