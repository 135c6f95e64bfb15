#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"

namespace redoubt {

/// A bare engine with no scene, window or save file. A handler that throws fails the test.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        Scenes::Quit();
        EXPECT_THAT(Failures::Take(), testing::IsEmpty());
    }

    /// Builds a layout that is written in the test.
    Node& Build(std::string_view xml) {
        const std::string name = "test" + std::to_string(++layouts_);
        Layout::Define(name, xml);
        return Layout::Instantiate(name, root);
    }

    static void RunFor(double realSeconds) { Engine::Advance(realSeconds); }

    AppScope scope;
    Node& root = Scenes::PersistentRoot();

private:
    int layouts_ = 0;
};

}  // namespace redoubt
