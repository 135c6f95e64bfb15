/*
 * Checks who is called by a post, and in which order, when listeners join, leave, die or throw.
 * Probes add a letter each to one shared log, so the text that Post returns is the order of the
 * calls.
 */
#include "framework/events/EventDispatcher.h"

#include <functional>

#include "support/EngineTest.h"

namespace redoubt {
namespace {

constexpr EventID kEvent = EventID::OnGoldChanged;

class EventDispatcherTest : public EngineTest {
protected:
    /// Writes its letter in the test's log when it is called, and then does what it was told.
    struct Probe : Object {
        Probe(std::string& sharedLog, char ownLetter) : log(sharedLog), letter(ownLetter) { Listen(); }
        // Each call adds one more entry, so a probe that listens twice is heard twice.
        void Listen() { EventDispatcher::AddEvent(kEvent, this, &Probe::Hear); }
        void Leave() { EventDispatcher::RemoveEvent(kEvent, this, &Probe::Hear); }
        void Hear() {
            log += letter;
            // Emptied before it is run, so the action happens once, even if it throws or the probe
            // is called again.
            if (then) std::exchange(then, {})();
        }

        std::string& log;
        char letter;
        std::function<void()> then;
    };

    std::string Post() {
        log.clear();
        EventDispatcher::PostEvent(kEvent);
        return log;
    }

    // Declared before the probes, which refer to it from their construction on. The probes listen
    // in the order of their declaration, a and then b.
    std::string log;
    Probe a{log, 'a'};
    Probe b{log, 'b'};
};

TEST_F(EventDispatcherTest, CallsInOrderAndRemovesTheLastOccurrence) {
    a.Listen();
    EXPECT_EQ(Post(), "aba");
    // Of a, b, a the last goes. Taking out the first would leave "ba".
    a.Leave();
    EXPECT_EQ(Post(), "ab");
}

TEST_F(EventDispatcherTest, ChangesDuringAPostCountFromTheNextOne) {
    a.then = [&] {
        b.Leave();
        a.Listen();
    };
    EXPECT_EQ(Post(), "ab");
    // The first post ran through its listeners as they were when it began. Now b is gone and a is
    // there twice.
    EXPECT_EQ(Post(), "aa");
}

TEST_F(EventDispatcherTest, NeverCallsAListenerThatDiedEvenInTheSamePost) {
    auto doomed = std::make_unique<Probe>(log, 'c');
    // The third listener dies while the post is on its way to it. The probe doesn't leave on its
    // own, so the dispatcher has to notice.
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(Post(), "ab");
}

TEST_F(EventDispatcherTest, AnExceptionEndsThePostAndReachesThePoster) {
    a.then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Post(), std::runtime_error);
    // Read directly, as Post threw before it could return; b was not reached.
    EXPECT_EQ(log, "a");
}

TEST_F(EventDispatcherTest, OnlyTheFirstScenesUnloadingSparesTheListeners) {
    EventDispatcher::Init();
    // The signal is sent by hand; its flag tells whether the scene unloaded is the first. With
    // true the listeners stay, with false they are all dropped.
    Scenes::Unloaded()(true);
    EXPECT_EQ(Post(), "ab");
    Scenes::Unloaded()(false);
    EXPECT_EQ(Post(), "");
}

}  // namespace
}  // namespace redoubt
