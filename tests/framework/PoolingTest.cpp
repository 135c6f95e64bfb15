/*
 * Checks the ways in which objects are kept for reuse: a manager that hands out copies by layout
 * name, a list owned by the caller, and a storage looked up by name. The fixture defines a small
 * poolable layout, loads an empty scene and then starts the manager. Identity is compared by
 * address, since reuse means getting the very same node back.
 */
#include "framework/pools/ObjectStorage.h"
#include "framework/pools/PoolingManager.h"
#include "framework/pools/PoolingObject.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

class PoolingTest : public EngineTest {
protected:
    PoolingTest() {
        Layout::Define("spark", "<node><ObjectPooled/></node>");
        Layout::Define("scenes/Empty", "<node/>");
        Scenes::LoadFirst("Empty");
        PoolingManager::Init();
    }
};

TEST_F(PoolingTest, ADisabledCopyIsUsedAgainOnceAndADestroyedOneNever) {
    Node& first = PoolingManager::GetObjectPooled("spark", {1, 2}, 0, 3);
    Node& second = PoolingManager::GetObject("spark");
    EXPECT_NE(&first, &second);

    second.Destroy();
    // Returned explicitly and then disabled as well, yet it may be handed out just once: the first
    // request below gets it, the next must not.
    first.As<ObjectPooled>().PoolObject();
    first.SetActive(false);
    EXPECT_EQ(&PoolingManager::GetObject("spark"), &first);
    EXPECT_TRUE(first.IsActiveInTree());
    // The copy was last used at scale 3, and a plain request must give it back at its normal
    // scale.
    EXPECT_EQ(first.scale, Vec2(1, 1));
    EXPECT_NE(&PoolingManager::GetObject("spark"), &first);
}

TEST_F(PoolingTest, ACopyReturnsWhenItsParentHidesAndIsForgottenWithTheScene) {
    Node& parent = root.AddChild("parent");
    Node& copy = PoolingManager::GetObjectPooled("spark", parent);
    parent.SetActive(false);
    // Showing the parent again separates the two cases: a copy that was merely hidden along with
    // it would reappear, a returned one stays inactive.
    parent.SetActive(true);
    EXPECT_FALSE(copy.IsActive());

    Scenes::Load("Empty");
    RunFor(0.1);
    EXPECT_NE(&PoolingManager::GetObject("spark"), &copy);
}

TEST_F(PoolingTest, ALookUpTakesTheFirstInactiveItem) {
    std::vector<ObjectPooled*> items;
    ObjectPooled& first = PoolingObject::LookUpFromPool(items, "spark", root);
    EXPECT_NE(&PoolingObject::LookUpFromPool(items, "spark", root), &first);
    first.node.SetActive(false);
    EXPECT_EQ(&PoolingObject::LookUpFromPool(items, "spark", root), &first);
    // Three look-ups leave two items: the list grows when no item is inactive, and the third call
    // reuses one.
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(PoolingTest, TheStorageKeepsTheLastObjectOfAName) {
    Node& storage = Build(R"(<node class="ObjectStorage"><node name="a"/><node name="a"/></node>)");
    EXPECT_EQ(ObjectStorage::instance()->GetObject("a"), storage.Children().back().get());
    EXPECT_EQ(ObjectStorage::instance()->GetObject("b"), nullptr);
}

}  // namespace
}  // namespace redoubt
