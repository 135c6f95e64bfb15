/*
 * Plays the game from outside, through its scenes and widgets, and gathers what went wrong on the
 * way. Each action waits for its precondition, acts, then lets the game settle for half a second,
 * so that calls can follow one another directly.
 */
#include "support/GameTest.h"

#include "engine/core/Failures.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

constexpr double kSettleSeconds = 0.5;
constexpr double kLongestLoad = 10;

}  // namespace

GameTest::~GameTest() {
    // Runs before the members are destroyed, so the game is still there when its failures are
    // collected.
    ExpectNoFailures();
}

void GameTest::StartAtHome() {
    SkipTutorial();
    WaitForScene("GameMenu");
}

void GameTest::Restart() {
    ExpectNoFailures();
    game.Restart();
    WaitForScene("GameMenu");
}

void GameTest::WaitForScene(std::string_view name) {
    const auto isThere = [name] {
        // The active name alone isn't enough: the first root must bear it too.
        return Scenes::ActiveName() == name && Scenes::Roots().front()->Name() == name;
    };
    ASSERT_TRUE(game.WaitUntil(isThere, kLongestLoad)) << "still in " << Scenes::ActiveName();
    game.Wait(kSettleSeconds);
}

void GameTest::Tap(std::string_view pattern, int index) {
    // A popup that has just come up by itself takes a moment before it answers.
    const auto canTap = [&] { return CanTap(pattern, index); };
    ASSERT_TRUE(game.WaitUntil(canTap, kSettleSeconds)) << "can't tap " << pattern << " " << index;
    game.Tap(pattern, index);
    game.Wait(kSettleSeconds);
}

bool GameTest::CanTap(std::string_view pattern, int index) {
    return game.CanTap(pattern, index);
}

std::string GameTest::TextOf(std::string_view pattern, int index) {
    for (Widget* widget : game.Widgets(pattern)) {
        const auto* label = dynamic_cast<Label*>(widget);
        // The index counts labels, not all matches, since it drops only when the cast succeeds.
        // For a button, label A and label B, index 1 gives B.
        if (label && index-- == 0) return label->Text();
    }
    ADD_FAILURE() << "no label matches " << pattern;
    return {};
}

void GameTest::ExpectNoFailures() {
    EXPECT_THAT(Failures::Take(), testing::IsEmpty());
    EXPECT_THAT(LanguageManager::MissingKeys(), testing::IsEmpty());
}

}  // namespace redoubt
