/*
 * Checks which colliders come into contact, which trigger calls each party hears, and what overlap
 * queries return. A ContactLog shares a node with a collider, turns its enter, stay and exit calls
 * into lines of text, and can run a handler in the middle of a step. Tests place nodes through the
 * fixture, call Engine::Step to have contacts worked out, and drain the logs with Take. One side's
 * touches naming the other's layer is enough for a contact, and both sides hear of it.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactLog : public Component, public TriggerListener {
public:
    // Leaves the log empty, so a call returns just what was logged since the one before.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

    // Starts as a function that does nothing because OnTriggerEnter calls it unchecked; an empty
    // std::function would throw there.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        // Written before the handler runs, so the contact is on record even when the handler
        // switches this node off.
        lines_.push_back("enter " + other.node.Name());
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { lines_.push_back("stay " + other.node.Name()); }
    void OnTriggerExit(Collider& other) override { lines_.push_back("exit " + other.node.Name()); }

    std::vector<std::string> lines_;
};
REGISTER_COMPONENT(ContactLog);

class PhysicsTest : public EngineTest {
protected:
    // Builds the node switched off, moves it and only then activates it, so that its collider goes
    // live at the given position. The collider markup is pasted in as it is. The reference
    // returned is good only as long as the node lives.
    ContactLog& Add(const std::string& name, const std::string& collider, Vec2 position = {0, 0}) {
        Node& node = Build("<node name='" + name + "' active='false'>" + collider + "<ContactLog/></node>");
        node.position = position;
        node.SetActive(true);
        return node.As<ContactLog>();
    }
    ContactLog& Enemy(const std::string& name, Vec2 position = {0, 0}) {
        return Add(name, "<CircleCollider radius='0.5' layer='enemies'/>", position);
    }
    ContactLog& Shot() { return Add("shot", "<CircleCollider radius='0.5' touches='enemies'/>"); }
};

TEST_F(PhysicsTest, BothPartiesHearAContactBeginLastAndEndButNotDuringAPause) {
    ContactLog& enemy = Enemy("a", {1.5f, 0});
    ContactLog& shot = Shot();
    ContactLog& tower = Add("tower", "<CircleCollider radius='3' layer='tower'/>");
    Engine::Step();
    EXPECT_THAT(shot.Take(), IsEmpty());

    // At scale 1 the radii add up to 0.5 + 0.5 = 1, short of the distance 1.5; at 2.1 the shot's
    // becomes 1.05, and 1.55 reaches. The tower overlaps both all along but hears nothing, as the
    // shot does not touch its layer.
    shot.node.SetScale(2.1f);
    Engine::Step();
    Engine::Step();
    Time::SetScale(0);
    Engine::Step();
    Time::SetScale(1);
    enemy.node.position.x = 2;
    Engine::Step();

    EXPECT_THAT(shot.Take(), ElementsAre("enter a", "stay a", "exit a"));
    EXPECT_THAT(enemy.Take(), ElementsAre("enter shot", "stay shot", "exit shot"));
    EXPECT_THAT(tower.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AShotThatPoolsItselfHitsOnlyOneOfTwoEnemies) {
    Enemy("a");
    Enemy("b");
    ContactLog& shot = Shot();
    // Going off in mid-step drops the contact with b, and the shot hears no exit from a either.
    shot.onEnter = [&](Collider&) { shot.node.SetActive(false); };
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("enter a"));
}

TEST_F(PhysicsTest, AColliderThatIsPooledAndReusedInAHandlerMakesANewContact) {
    ContactLog& shot = Shot();
    Enemy("a");
    ContactLog& b = Enemy("b");
    shot.onEnter = [&](Collider& other) {
        if (other.node.Name() != "a") return;
        // Going off and on starts a new life for b, so its overlap with the shot is not reported
        // in this step and enter b comes in the next.
        b.node.SetActive(false);
        b.node.SetActive(true);
    };
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("enter a"));
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("stay a", "enter b"));

    b.Take();
    // The shot hears the exit at once, without a step, while b itself hears nothing. The reference
    // b is still readable here because nodes are freed at the end of a step; after the next Step
    // it must not be used.
    b.node.Destroy();
    EXPECT_THAT(shot.Take(), ElementsAre("exit b"));
    EXPECT_THAT(b.Take(), IsEmpty());
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("stay a"));
}

TEST_F(PhysicsTest, ABeamTurnsWithItsNodeAndWidensTowardItsEnd) {
    // Turned by 90 the beam runs along positive y, its radius growing from 0 to 1 over 4 units. At
    // 0.5 it is 0.125, which with the enemy's 0.5 falls short of the distance 1; at 3.5 it is
    // 0.875, and 1.375 is enough. The enemy at 5.6 lies past 4 + 1 + 0.5 = 5.5.
    ContactLog& beam = Add("beam", "<BeamCollider length='4' radius='0' endRadius='1' touches='enemies'/>");
    beam.node.rotation = 90;
    Enemy("besideRoot", {1, 0.5f});
    Enemy("besideTip", {1, 3.5f});
    Enemy("beyond", {0, 5.6f});
    Enemy("behind", {0, -1});
    Engine::Step();
    EXPECT_THAT(beam.Take(), ElementsAre("enter besideTip"));
}

TEST_F(PhysicsTest, ACircleSweptFromAPointTouchesWhatLiesOnItsWayForOneStepOfThatLife) {
    ContactLog& shot = Add("shot", "<CircleCollider radius='0.1' touches='enemies'/>", {3, 0});
    Enemy("onTheWay", {1.5f, 0});
    Enemy("beside", {1.5f, 0.7f});
    Enemy("behindTheStart", {-0.7f, 0});
    // The sweep runs from the origin to the node at x = 3 with a reach of 0.1 + 0.5 = 0.6, so
    // enemies 0.7 beside the path or behind its start are missed. One step uses it up, and the
    // contact then ends.
    shot.node.As<Collider>().SweepFrom({0, 0});
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("enter onTheWay"));
    Engine::Step();
    EXPECT_THAT(shot.Take(), ElementsAre("exit onTheWay"));

    shot.node.As<Collider>().SweepFrom({0, 0});
    // Switching off forgets the pending sweep; if it were kept, the step would log enter onTheWay
    // again.
    shot.node.SetActive(false);
    shot.node.SetActive(true);
    Engine::Step();
    EXPECT_THAT(shot.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AColliderDestroyedWhileLiveIsFoundNoMore) {
    // A tree of its own, which nothing switches off before it goes, as when the app ends.
    auto loose = std::make_unique<Node>("loose", nullptr);
    Layout::Define("loose", "<node name='gone'><CircleCollider radius='0.5' layer='enemies'/></node>");
    Layout::Instantiate("loose", *loose);
    loose->SetActive(true);
    Enemy("kept");
    // No step has run yet: a query sees colliders as soon as they are active.
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1, LayerMask::Named("enemies")).size(), 2u);

    loose.reset();
    const std::vector<Collider*> found = Physics::OverlapCircle({0, 0}, 1, LayerMask::Named("enemies"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->node.Name(), "kept");
    Engine::Step();
}

TEST_F(PhysicsTest, AQueryFindsTheLiveCirclesOfItsLayersOldestFirst) {
    // An enemy counts once its edge is in reach: 2 + 0.5 = 2.5 lets in 2.4 and keeps out 2.6.
    // Results follow creation order, so edge precedes the nearer centre.
    Enemy("edge", {2.4f, 0});
    Enemy("outside", {2.6f, 0});
    Enemy("off").node.As<Collider>().SetOn(false);
    Enemy("centre");
    Add("tower", "<CircleCollider radius='1' layer='tower'/>");

    std::vector<std::string> names;
    for (Collider* found : Physics::OverlapCircle({0, 0}, 2, LayerMask::Named("enemies"))) {
        names.push_back(found->node.Name());
    }
    EXPECT_THAT(names, ElementsAre("edge", "centre"));
}

}  // namespace
}  // namespace redoubt
